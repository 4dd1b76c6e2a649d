# What is made from resources/: the artwork, the help file and each plug-in's resource script.

file(GLOB artwork_sources CONFIGURE_DEPENDS resources/artwork/*)
add_custom_command(
  OUTPUT artwork/about-picture.bmp
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/make-artwork artwork
  DEPENDS scripts/make-artwork ${artwork_sources}
  VERBATIM)

file(GLOB help_sources CONFIGURE_DEPENDS resources/help/*.but)
add_custom_command(
  OUTPUT ${DIST}/TVXMarkalAE.chm
  COMMAND halibut --chm=${DIST}/TVXMarkalAE.chm ${help_sources}
  DEPENDS ${help_sources}
  VERBATIM)

add_custom_target(resources ALL DEPENDS artwork/about-picture.bmp ${DIST}/TVXMarkalAE.chm)

# Sets <prefix>_BYTES to a length byte, the text and zeros up to a multiple of 4, and <prefix>_SIZE to their number.
function(pascal_string prefix text)
  string(LENGTH "${text}" length)
  math(EXPR size "(${length} + 4) / 4 * 4")
  math(EXPR fill "${size} - ${length} - 1")
  math(EXPR octal "${length} / 8 * 10 + ${length} % 8")
  string(REPEAT "\\0" ${fill} zeros)
  set(${prefix}_BYTES "\\${octal}${text}${zeros}" PARENT_SCOPE)
  set(${prefix}_SIZE ${size} PARENT_SCOPE)
endfunction()

function(add_plugin_resources deliverable name)
  pascal_string(NAME "${name}")
  pascal_string(CATEGORY "Tavrix Effect")
  string(REGEX REPLACE "^https?://" "" WEB_CAPTION "${MARKAL_WEB_ADDRESS}") # The button is narrow.
  string(REPLACE "&" "&&" WEB_CAPTION "${WEB_CAPTION}")
  configure_file(resources/plugin.rc.in ${deliverable}.rc @ONLY)
  set(script ${PROJECT_BINARY_DIR}/${deliverable}.rc)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/artwork/about-picture.bmp)
  target_sources(${deliverable} PRIVATE ${script} frame/exports.def)
  add_dependencies(${deliverable} resources)
endfunction()
