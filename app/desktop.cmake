# The desktop program: the application on the SDL2 backend.
add_executable(sumpad main.cpp)
target_link_libraries(sumpad PRIVATE sumpad_app sumpad_backend_sdl sumpad_access)
# The screen reader's module, which the program loads from beside itself.
set_target_properties(sumpad_access_atk PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_dependencies(sumpad sumpad_access_atk)
# A folder of its own below lib/sumpad: a private module, which needs no ldconfig.
target_compile_definitions(sumpad PRIVATE SUMPAD_ACCESS_DIR="${CMAKE_INSTALL_LIBDIR}/sumpad/modules")
install(TARGETS sumpad_access_atk LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sumpad/modules)
target_compile_definitions(sumpad PRIVATE SUMPAD_VERSION="${PROJECT_VERSION}")
