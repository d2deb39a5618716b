#pragma once
// The circular progress bar: concentric discs and pie sectors painted
// anti-aliased, with the value and a symbol ("%") centred as its caption. In
// its advanced look two background sectors can turn slowly, one degree every
// 10 ms. Each accepted setting repaints the control; settings out of range
// are corrected as each writer says.
//
// Layers from the outside in, with E = Epaisseur: the background layer (the
// outer band of width E, or the two sectors), the inactive zone and the
// progress layer (the next band; progress runs clockwise from twelve
// o'clock over value / min(Max, 100) of the circle), and the front disc
// under the caption. A 5-pixel margin shows BackColor, or the container's
// background when Transparent is set.

#include "controls/propertybag.h"
#include "controls/syscolor.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QPainter;

namespace corvane {

class CircleProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit CircleProgressBar(QWidget* parent = nullptr);

    [[nodiscard]] int value() const { return static_cast<qint16>(value_); }
    void setValue(int newValue);  ///< below 0 or above 100 gives 0; above Max gives Max
    [[nodiscard]] int Max() const { return max_; }
    void setMax(int newMax);  ///< below 10 gives 10; a value above it comes down to it
    [[nodiscard]] int Epaisseur() const { return thickness_; }
    void setEpaisseur(int thickness);  ///< ring thickness 1..50, else 10
    [[nodiscard]] OleColor ProgressbarColor() const { return progressColor_; }
    void setProgressbarColor(OleColor color);
    [[nodiscard]] OleColor progressbar_frontof_color() const { return frontColor_; }
    void setProgressbar_frontof_color(OleColor color);
    [[nodiscard]] OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor color);
    [[nodiscard]] OleColor ProgressBackcolor() const { return progressBackColor_; }
    void setProgressBackcolor(OleColor color);
    [[nodiscard]] OleColor prograssInactiveZone() const { return inactiveColor_; }
    void setPrograssInactiveZone(OleColor color);
    [[nodiscard]] OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor color);
    [[nodiscard]] bool CaptionVisible() const { return captionVisible_; }
    void setCaptionVisible(bool visible);
    [[nodiscard]] bool Transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    [[nodiscard]] OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(OleColor color);  ///< repaints only while Border is on
    [[nodiscard]] bool Border() const { return border_; }
    void setBorder(bool border);
    [[nodiscard]] bool Use_Gradient() const { return useGradient_; }
    void setUse_Gradient(bool use);
    [[nodiscard]] QString CaptionSymbol() const { return symbol_; }
    void setCaptionSymbol(const QString& symbol);
    [[nodiscard]] bool ValueVisibility() const { return valueVisible_; }
    void setValueVisibility(bool visible);
    [[nodiscard]] int Advanced_Style_BackGroundCircle1_Start() const { return sectors_[0]; }
    void setAdvanced_Style_BackGroundCircle1_Start(int degrees);  ///< 0..360, else 0
    [[nodiscard]] int Advanced_Style_BackGroundCircle1_Value() const { return sectors_[1]; }
    void setAdvanced_Style_BackGroundCircle1_Value(int degrees);
    [[nodiscard]] int Advanced_Style_BackGroundCircle2_Start() const { return sectors_[2]; }
    void setAdvanced_Style_BackGroundCircle2_Start(int degrees);
    [[nodiscard]] int Advanced_Style_BackGroundCircle2_Value() const { return sectors_[3]; }
    void setAdvanced_Style_BackGroundCircle2_Value(int degrees);
    [[nodiscard]] bool Advanced_Style() const { return advanced_; }
    void setAdvanced_Style(bool advanced);
    [[nodiscard]] bool Advanced_Style_Animation() const { return animated_; }
    void setAdvanced_Style_Animation(bool animated);

    /// One drawing pass now.
    void Update_Progressbar();
    /// The caption as it reads now.
    [[nodiscard]] QString captionText() const;
    /// One tick of the turning sectors.
    void animationTick();

    /// Loads the stored settings as they are (no correction, no repaint).
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    [[nodiscard]] QSize sizeHint() const override { return {120, 120}; }

signals:
    /// A stored setting changed; `key` is its property-bag key.
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void changed(const char* key) { emit PropertyChanged(QString::fromLatin1(key)); }
    void setSector(int index, int degrees, const char* key);
    void drawGradientInPie(QPainter& painter, const QRectF& rect, OleColor color, bool invert);
    void applyTimerRule();

    qint32 value_ = 45;
    int max_ = 100;
    int thickness_ = 10;
    OleColor progressColor_ = 0x32AA68;
    OleColor frontColor_ = 0xE8E8E8;
    OleColor backColor_ = 0xE5E5E5;
    OleColor progressBackColor_ = 0xEAEAEA;
    OleColor inactiveColor_ = 0xCDCDCD;
    OleColor foreColor_ = kButtonText;
    OleColor borderColor_ = 0x515151;
    bool captionVisible_ = true;
    bool transparent_ = false;
    bool border_ = false;
    bool useGradient_ = false;
    QString symbol_ = QStringLiteral("%");
    bool valueVisible_ = true;
    int sectors_[4] = {150, 100, 0, 45};
    bool advanced_ = true;
    bool animated_ = false;
    QLabel* caption_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace corvane
