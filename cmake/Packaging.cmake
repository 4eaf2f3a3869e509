# Debian packages made by `cpack -G DEB` from a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr: the runtime libraries (libdecorlabel0), the development files
# (libdecorlabel-dev: headers, CMake package, decorlabel.pc, the static libraries or the
# names of the shared ones) and the programs (decorlabel-tools: decorlabel-render, the demo).
# Dependencies on other packages are computed from the binaries (dpkg-shlibdeps).

set(decorlabel_packages runtime libdecorlabel${PROJECT_VERSION_MAJOR}
                        development libdecorlabel-dev
                        tools decorlabel-tools)
set(decorlabel_contact "DecorLabel developers <decorlabel@example.invalid>")

# Each package's /usr/share/doc folder holds the copyright (the MIT licence, in Debian's
# machine-readable form) and a changelog.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE decorlabel_license)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" decorlabel_license "${decorlabel_license}")
string(REGEX REPLACE "\n\n" "\n.\n" decorlabel_license "${decorlabel_license}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" decorlabel_license " ${decorlabel_license}")
string(STRIP "${decorlabel_license}" decorlabel_license)
set(decorlabel_doc ${PROJECT_BINARY_DIR}/package-doc)
file(WRITE ${decorlabel_doc}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: DecorLabel
Upstream-Contact: ${decorlabel_contact}

Files: *
Copyright: 2026 The DecorLabel developers
License: Expat
 ${decorlabel_license}
")
file(WRITE ${decorlabel_doc}/changelog
"decorlabel (${PROJECT_VERSION}) unstable; urgency=medium

  * Version ${PROJECT_VERSION} of DecorLabel.

 -- ${decorlabel_contact}  Thu, 17 Dec 2026 12:00:00 +0000
")
execute_process(COMMAND gzip -9nf ${decorlabel_doc}/changelog)

set(CPACK_PACKAGE_NAME decorlabel)
set(CPACK_PACKAGE_VENDOR "The DecorLabel developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${decorlabel_contact})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs' libraries of this project are found in the build while their dependencies
# are computed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  ${PROJECT_BINARY_DIR}/platform ${PROJECT_BINARY_DIR}/utils
  ${PROJECT_BINARY_DIR}/components ${PROJECT_BINARY_DIR}/dialogs)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.invalid/decorlabel)
set(CPACK_COMPONENTS_ALL runtime development tools)

set(runtime_summary "formatted label control for Qt desktops - runtime libraries")
set(development_summary "formatted label control for Qt desktops - development files")
set(tools_summary "formatted label control for Qt desktops - renderer and demo")
# (CPack indents the lines and marks the empty one between paragraphs.)
set(decorlabel_about
"DecorLabel is a C++ user-interface library: a label control with a small tag
language (styles, sizes, colours, clickable links, run-time parameters, word
wrapping, bevel, 3D text), a hyperlink label, run-time built message and input
dialogs, and form descriptions.")
set(runtime_more "This package holds the shared libraries.")
set(development_more "This package holds the headers, the CMake package and the pkg-config file.")
set(tools_more "This package holds decorlabel-render, which renders captions and form
descriptions to PNG and checks captions, and the demo program.")
set(runtime_section libs)
set(development_section libdevel)
set(tools_section utils)

while(decorlabel_packages)
  list(POP_FRONT decorlabel_packages component package)
  string(TOUPPER ${component} COMPONENT)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME ${package})
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_SECTION ${${component}_section})
  set(CPACK_COMPONENT_${COMPONENT}_DESCRIPTION "${${component}_summary}\n${decorlabel_about}\n\n${${component}_more}")
  install(FILES ${decorlabel_doc}/copyright ${decorlabel_doc}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endwhile()
# The libraries are made known to the dynamic linker by dpkg's ldconfig trigger; the
# maintainer scripts CPack would write to call ldconfig are replaced by ones that do nothing.
file(WRITE ${decorlabel_doc}/triggers "activate-noawait ldconfig\n")
foreach(script postinst postrm)
  file(WRITE ${decorlabel_doc}/${script} "#!/bin/sh\nset -e\n")
endforeach()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  ${decorlabel_doc}/triggers ${decorlabel_doc}/postinst ${decorlabel_doc}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(decorlabel_runtime_package "libdecorlabel${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
  "${decorlabel_runtime_package}, qt6-base-dev, libyaml-cpp-dev, libfribidi-dev, pkg-config")
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${decorlabel_runtime_package}")
# Static libraries: nothing to run, the development files hold everything.
if(NOT BUILD_SHARED_LIBS)
  set(CPACK_COMPONENTS_ALL development tools)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev, libyaml-cpp-dev, libfribidi-dev, pkg-config")
  unset(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS)
endif()

include(CPack)
