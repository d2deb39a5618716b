#pragma once
// The main frame's menu pictures (`Images1`): 61 small 16 x 16 pictures drawn
// here, numbered as the menu captions' "{IMG:n}" tags use them. Each is a
// bitmap on a magenta key colour in its top-left pixel, which the menus leave
// out when they draw it.
//   2 open folder    3 backup disk    6 exit door      7 group
//   8 box            9 percent        11 tax slabs     12 boxes
//   13 factory       21 eraser        22 information   50 sale bill
//   61 options gear; every other number a plain page.

#include "controls/menudata.h"

namespace corvane {

[[nodiscard]] MenuImageList MainMenuPictures();

/// The key colour the pictures are drawn on.
inline constexpr OleColor kMenuPictureKey = rgbColor(255, 0, 255);

}  // namespace corvane
