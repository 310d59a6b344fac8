# The WebAssembly build's page: the app as tempora.js/.wasm with its assets in tempora.data,
# which scripts/build-web.sh puts beside the page, its script, the manifest, the icons and
# the service worker.

# SDL 2.26's browser code calls two helpers that emscripten links in only for its own SDL.
set(TEMPORA_WEB_LINK_FLAGS
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=64MB"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s MIN_WEBGL_VERSION=1"
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=[\"ccall\",\"cwrap\",\"UTF8ToString\"]"
  "SHELL:-s FORCE_FILESYSTEM=1"
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *.md")
target_link_options(tempora PRIVATE ${TEMPORA_WEB_LINK_FLAGS})
set_target_properties(tempora PROPERTIES SUFFIX ".js")
