# Links the drawing libraries and the C++ runtime into the programs. Each shared
# object costs the dynamic loader time at every start, and cairo alone brings ten of
# them (the X libraries of backends the program never uses); linked in, only the
# parts the program calls come along. Every target that uses PkgConfig::CAIRO or
# PkgConfig::FONTCONFIG gets the archives, so no program holds two copies of cairo.
# When an archive is missing, the shared libraries are used as before.
set(static_drawing_archives cairo pixman-1 fontconfig freetype png16 brotlidec brotlicommon expat z)
set(static_drawing_paths "")
foreach(name IN LISTS static_drawing_archives)
  find_library(SUMPAD_STATIC_${name} NAMES lib${name}.a)
  if(NOT SUMPAD_STATIC_${name})
    message(STATUS "lib${name}.a not found: the drawing libraries stay shared")
    return()
  endif()
  list(APPEND static_drawing_paths ${SUMPAD_STATIC_${name}})
endforeach()
set_target_properties(PkgConfig::CAIRO PkgConfig::FONTCONFIG PROPERTIES
  INTERFACE_LINK_LIBRARIES "${static_drawing_paths};m")
add_link_options(-static-libstdc++ -static-libgcc)
# The tables of the libraries linked in want 180 KiB of relative relocations in a
# position-independent program, which the loader reads at every start; packed
# (DT_RELR), they take 2 KiB.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" SUMPAD_PACKED_RELOCATIONS)
if(SUMPAD_PACKED_RELOCATIONS)
  add_link_options(LINKER:-z,pack-relative-relocs)
endif()
message(STATUS "cairo, fontconfig, FreeType and the C++ runtime are linked in")
