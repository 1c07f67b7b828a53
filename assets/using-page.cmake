# SPDX-License-Identifier: MIT
# Writes F1's "Using Cirranox" page from the opening of the README's "Using it"
# section (up to its first subsection), so the text has one home, the README.
#   cmake -DREADME=README.md -DOUT=using.md -P using-page.cmake
file(READ "${README}" text)
set(heading "\n## Using it\n")
string(FIND "${text}" "${heading}" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no \"## Using it\" section")
endif()
string(LENGTH "${heading}" skip)
math(EXPR start "${start} + ${skip}")
string(SUBSTRING "${text}" ${start} -1 rest)
string(FIND "${rest}" "\n#" end)
string(SUBSTRING "${rest}" 0 ${end} body)
# Links lead into the source tree, which an installed program does not have;
# their words stay.
string(REGEX REPLACE "\\[([^]]*)\\]\\([^)]*\\)" "\\1" body "${body}")
string(STRIP "${body}" body)
file(WRITE "${OUT}.new" "# Using Cirranox\n\n${body}\n\nEach tab and menu is described in full in \
the README and in the manual page, `man cirranox`.\n")
# Rewritten only when it changes, so the resources are not rebuilt for nothing.
configure_file("${OUT}.new" "${OUT}" COPYONLY)
file(REMOVE "${OUT}.new")
