# Grid control: list its logic sources in controls_sources and its widget sources in controls_ui_sources.
