# Button control, drawing helpers, menus: list logic sources in controls_sources and widget sources in controls_ui_sources.
list(APPEND controls_sources
  buttonkeys.cpp
  buttonlook.cpp
  buttonproperties.cpp
  imagepaint.cpp
  memdc.cpp
  menudata.cpp
  menudrawing.cpp
  menuitempainter.cpp
  menupictures.cpp
  menupreparation.cpp
  menutags.cpp
  propertybag.cpp
  syscolor.cpp
  tabstrip.cpp
  textboxcounts.cpp
  windowsubclass.cpp
)
list(APPEND controls_ui_sources
  button.cpp
  buttonpaint.cpp
  ownerdrawmenus.cpp
  progresscircle.cpp
  tabstripwidget.cpp
  textboxwrapper.cpp
)
