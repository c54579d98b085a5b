# lumbrel_install_gzipped(SOURCE DESTINATION NAME): installs SOURCE compressed as Debian keeps
# manual pages and changelogs: gzip -9 without the original name or a time stamp, so that the
# package is the same on every build.
function(lumbrel_install_gzipped source destination name)
  string(MAKE_C_IDENTIFIER "${destination}/${name}" id)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${id}/${name})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${id}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(gzip_${id} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${destination})
endfunction()
