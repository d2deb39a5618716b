# Grid control: list its logic sources in controls_sources and its widget sources in controls_ui_sources.
list(APPEND controls_sources
  gridcellformats.cpp
  gridcolumns.cpp
  gridexport.cpp
  gridformat.cpp
  gridinputrules.cpp
  gridmodel.cpp
  gridproperties.cpp
  gridrows.cpp
  gridrval.cpp
  gridsort.cpp
  gridtablemodel.cpp
)
list(APPEND controls_sources
  gridappearance.cpp
  gridfaces.cpp
)
list(APPEND controls_ui_sources
  gridcontrol.h
  gridedit.cpp
  gridheaderinput.cpp
  gridkeys.cpp
  gridmouse.cpp
  gridtooltip.cpp
  gridview.cpp
  gridviewpaint.cpp
  gridviewscroll.cpp
)
