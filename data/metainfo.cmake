# The software centre's entry (AppStream), made from sumpad.metainfo.xml.in with
# the texts of CMakeLists.txt beside this file, the pictures of docs/ and the
# releases of the changelog.

# Its id is the application's for good: the project has no domain of its own,
# and names under .invalid belong to no one, so the id claims no one else's; a
# later id lists this one in <replaces>.
set(SUMPAD_APPSTREAM_ID invalid.sumpad.Sumpad)
# Screenshots are web addresses that the software centre fetches: the pictures of
# docs/, published under this address (the folder docs/ as it stands).
set(SUMPAD_SCREENSHOT_URL "https://sumpad.invalid/docs"
    CACHE STRING "Web address under which the pictures of docs/ are published")
if(NOT SUMPAD_SCREENSHOT_URL MATCHES "^https?://[^/]+")
  message(FATAL_ERROR "SUMPAD_SCREENSHOT_URL must be a web address (http:// or https://), not '${SUMPAD_SCREENSHOT_URL}'")
endif()
string(REGEX REPLACE "/+$" "" screenshot_url "${SUMPAD_SCREENSHOT_URL}")

# The worksheets as the software centre shows them: a picture of docs/ and its
# caption each, those of the worksheets from the list of CMakeLists.txt beside
# this file, the first one the default.
set(screenshots "")
foreach(word IN LISTS SUMPAD_WORKSHEETS)
  list(APPEND screenshots "${SUMPAD_WORKSHEET_${word}_PICTURE}|${SUMPAD_WORKSHEET_${word}_CAPTION}")
endforeach()
list(APPEND screenshots
  "help-popup.png|Each input explained in a popup, here the owner's equity"
  "printed-worksheet.png|The growth worksheet as printed")

set(SUMPAD_SCREENSHOTS "")
set(screenshot_type default)
foreach(entry IN LISTS screenshots)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 picture)
  list(GET entry 1 caption)
  set(picture_path ${CMAKE_SOURCE_DIR}/docs/${picture})
  if(EXISTS ${picture_path})
    file(READ ${picture_path} png_head LIMIT 24 HEX)
  endif()
  if(NOT png_head MATCHES "^89504e470d0a1a0a........49484452(........)(........)$")
    message(FATAL_ERROR "The screenshot docs/${picture} is missing or not a PNG picture")
  endif()
  math(EXPR width "0x${CMAKE_MATCH_1}")
  math(EXPR height "0x${CMAKE_MATCH_2}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture_path})
  string(APPEND SUMPAD_SCREENSHOTS
    "    <screenshot type=\"${screenshot_type}\">\n"
    "      <caption>${caption}</caption>\n"
    "      <image type=\"source\" width=\"${width}\" height=\"${height}\">${screenshot_url}/${picture}</image>\n"
    "    </screenshot>\n")
  set(screenshot_type extra)
  unset(png_head)
endforeach()
string(REGEX REPLACE "\n$" "" SUMPAD_SCREENSHOTS "${SUMPAD_SCREENSHOTS}")
# The releases of data/changelog: each entry's version, and the day of its
# closing line (" -- Name <address>  Sun, 20 Dec 2026 10:30:00 +0000"). Its newest
# entry must be the version being built, as the package carries it as its
# changelog.
file(STRINGS changelog changelog_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS changelog)
set(SUMPAD_RELEASES "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_numbers 01 02 03 04 05 06 07 08 09 10 11 12)
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^sumpad \\(([^)]+)\\) ")
    set(release_version ${CMAKE_MATCH_1})
    if(NOT DEFINED newest_version)
      set(newest_version ${release_version})
    endif()
  elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month EQUAL -1 OR NOT DEFINED release_version)
      message(FATAL_ERROR "data/changelog: cannot read the date of: ${line}")
    endif()
    list(GET month_numbers ${month} month)
    if(day MATCHES "^[0-9]$")
      set(day 0${day})
    endif()
    string(APPEND SUMPAD_RELEASES
      "    <release version=\"${release_version}\" date=\"${year}-${month}-${day}\"/>\n")
  endif()
endforeach()
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog must start with the entry of version ${PROJECT_VERSION}, not ${newest_version}")
endif()
string(REGEX REPLACE "\n$" "" SUMPAD_RELEASES "${SUMPAD_RELEASES}")

# The summary as a title, and the questions as a list.
string(SUBSTRING "${SUMPAD_SUMMARY}" 0 1 first)
string(SUBSTRING "${SUMPAD_SUMMARY}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(SUMPAD_APPSTREAM_SUMMARY "${first}${rest}")
set(SUMPAD_APPSTREAM_QUESTIONS "")
foreach(question IN LISTS SUMPAD_QUESTIONS)
  string(APPEND SUMPAD_APPSTREAM_QUESTIONS "      <li>${question}</li>\n")
endforeach()
string(REGEX REPLACE "\n$" "" SUMPAD_APPSTREAM_QUESTIONS "${SUMPAD_APPSTREAM_QUESTIONS}")
set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${SUMPAD_APPSTREAM_ID}.metainfo.xml)
configure_file(sumpad.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
