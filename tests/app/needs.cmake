target_link_libraries(app_tests PRIVATE tamrel_pack tamrel_sample_server)
add_dependencies(app_tests tamrel tamrel-sample)
target_compile_definitions(app_tests PRIVATE TAMREL_PROGRAMS="${PROJECT_BINARY_DIR}" TAMREL_SOURCE="${PROJECT_SOURCE_DIR}")
