target_compile_definitions(assets_tests PRIVATE TAMREL_SOURCE="${PROJECT_SOURCE_DIR}")
