# The desktop program: the application on the SDL2 backend.
add_executable(sumpad main.cpp)
target_link_libraries(sumpad PRIVATE sumpad_app sumpad_backend_sdl)
target_compile_definitions(sumpad PRIVATE SUMPAD_VERSION="${PROJECT_VERSION}")
