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

# The code and constants that a start of the program uses, ahead of the rest
# (app/startup-order.ld, written by scripts/startup-order.py): the kernel maps the
# program in blocks of 64 KiB around every page touched, and the libraries linked
# in mix code that a start runs with code that only printing or the runner runs.
option(SUMPAD_STARTUP_ORDER "Place the code that a start of sumpad uses ahead of the rest" ON)
option(SUMPAD_LINK_MAP "Write the link map of sumpad beside it (for scripts/startup-order.py)" OFF)
set(startup_order ${CMAKE_CURRENT_SOURCE_DIR}/startup-order.ld)
# The file is part of the tree: a lost one stops the build instead of being passed over.
if(SUMPAD_STARTUP_ORDER AND NOT EXISTS ${startup_order})
  message(FATAL_ERROR "app/startup-order.ld is missing (scripts/startup-order.py writes it)")
endif()
if(SUMPAD_STARTUP_ORDER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:-T,${startup_order}" SUMPAD_LINKER_TAKES_STARTUP_ORDER)
  if(SUMPAD_LINKER_TAKES_STARTUP_ORDER)
    target_link_options(sumpad PRIVATE "LINKER:-T,${startup_order}")
    set_property(TARGET sumpad APPEND PROPERTY LINK_DEPENDS ${startup_order})
  endif()
endif()
if(SUMPAD_LINK_MAP)
  target_link_options(sumpad PRIVATE "LINKER:-Map=$<TARGET_FILE:sumpad>.map")
endif()
