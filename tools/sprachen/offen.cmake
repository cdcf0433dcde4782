# After lupdate: how many texts each translation still lacks. A text new in the code arrives
# unfinished, so this number is what a translator works down to 0.
foreach(datei ${DATEIEN})
  file(READ ${datei} inhalt)
  string(REGEX MATCHALL "<message[ >]" alle "${inhalt}")
  string(REGEX MATCHALL "type=\"unfinished\"" offen "${inhalt}")
  list(LENGTH alle gesamt)
  list(LENGTH offen unfertig)
  get_filename_component(name ${datei} NAME)
  message(STATUS "${name}: ${gesamt} texts, ${unfertig} unfinished")
endforeach()
