# Programs look for assets/ and fonts/ beside themselves.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets SYMBOLIC)

foreach(weight SemiBold ExtraBold)
  find_file(FONT_${weight} NAMES Manrope-${weight}.ttf Manrope-${weight}.otf REQUIRED
            PATH_SUFFIXES share/fonts/truetype/manrope share/fonts/opentype/manrope)
  file(COPY_FILE ${FONT_${weight}} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/${weight}.ttf ONLY_IF_DIFFERENT)
endforeach()
