# embed_image(<out-var> <symbol> <file>): appends to <out-var> the C++ definition of
#   const unsigned char <symbol>[] = {...}; const std::size_t <symbol>Size = ...;
# holding the file's bytes, read at configure time. The file is a configure dependency, so a
# changed image is embedded again on the next build.
function(embed_image out_var symbol file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes a line keeps the generated file readable in a diff or a debugger.
  string(REPEAT "0x..," 16 line_pattern)
  string(REGEX REPLACE "(${line_pattern})" "\\1\n    " bytes "${bytes}")
  set(${out_var} "${${out_var}}
// ${file}
const unsigned char ${symbol}[] = {
    ${bytes}
};
const std::size_t ${symbol}Size = ${size};
" PARENT_SCOPE)
endfunction()

# image_size(<file> <width-var> <height-var>): the pixel size from a PNG's or a PBM's header.
function(image_size file width_var height_var)
  file(READ "${file}" head LIMIT 24 HEX)
  if(head MATCHES "^89504e47")
    string(SUBSTRING "${head}" 32 8 width_hex)
    string(SUBSTRING "${head}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
  else()
    file(READ "${file}" text LIMIT 128)
    if(NOT text MATCHES "^P[14][ \t\r\n]+(#[^\n]*\n[ \t\r\n]*)*([0-9]+)[ \t\r\n]+([0-9]+)")
      message(FATAL_ERROR "${file}: neither a PNG nor a PBM image")
    endif()
    set(width "${CMAKE_MATCH_2}")
    set(height "${CMAKE_MATCH_3}")
  endif()
  set(${width_var} ${width} PARENT_SCOPE)
  set(${height_var} ${height} PARENT_SCOPE)
endfunction()
