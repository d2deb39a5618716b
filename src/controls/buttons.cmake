# Button control, drawing helpers, menus: list logic sources in controls_sources and widget sources in controls_ui_sources.
