#pragma once
// The stored settings of one button control, their defaults and their keys
// in the window's property bag. The keys differ from the property names
// ("BackStyle" holds ButtonStyle, "cBack" BackColor); a key is left out when
// its value equals the default given here, except "Font", "Mode", "Value" and
// "cBack", which are always written.

#include "controls/propertybag.h"
#include "controls/syscolor.h"

#include <QFont>
#include <QImage>
#include <QString>

namespace corvane {

struct ButtonProperties {
    QString caption;
    int captionAlign = 2;  ///< 0 left, 1 right, 2 centre
    int buttonStyle = 0;   ///< painting style 0..7
    int buttonShape = 0;   ///< 0 rectangle, 1..3 slanted, 4..6 oval, 7..8 from the picture
    int gradientMode = 0;  ///< 0 none, 1 left-right, 2 right-left, 3 top-bottom, 4 bottom-top
    OleColor gradientColor = kButtonFace;
    OleColor foreColor = kButtonText;
    QFont font;
    bool showFocusRect = true;
    int mode = 0;  ///< 0 command, 1 check, 2 option
    bool value = false;
    int customClick = 0;  ///< 0 none, 1..8 the direction a pushed button moves
    QImage picture;
    int pictureSizePixels = 16;  ///< 16, 24, 32, 40 (stretched) or 48 (fitted)
    int pictureAlign = 0;        ///< 0 left edge, 1 left of caption, 2 right edge, 3 right of caption, 4 top, 5 bottom
    OleColor hoverForeColor = kButtonText;
    bool enabled = true;
    OleColor backColor = kButtonFace;
    OleColor hoverBackColor = kButtonFace;
    int hoverColorLocks = 0;  ///< bit 0 hover back colour locked, bit 1 hover fore colour locked
    int captionStyle = 0;     ///< 0 plain, 1 engraved, 2 embossed relief
    QImage mouseIcon;
    int mousePointer = 0;
};

/// A button newly placed on a window: its caption is the name the window gives
/// it, the window's font, button-face colours and a black gradient colour.
[[nodiscard]] ButtonProperties NewButtonProperties(const QString& name, const QFont& windowFont);

/// Reads every key with its default; `windowFont` and `windowBackColor` are
/// the defaults of "Font" and "cBack", and "cBHover" defaults to the
/// "cBack" just read. Values are taken as stored.
[[nodiscard]] ButtonProperties ReadButtonProperties(const PropertyBag& bag, const QFont& windowFont,
                                                    OleColor windowBackColor);

/// Writes the 23 keys in their fixed order, leaving out default values.
void WriteButtonProperties(const ButtonProperties& properties, PropertyBag& bag);

}  // namespace corvane
