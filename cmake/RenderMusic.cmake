# One music track: score -> MIDI -> FluidSynth -> SoX (peak at -3 dB, cut to the score's length
# with a short fade-out, Ogg Vorbis). Called by Sounds.cmake with TOOL, SCORE, FLUIDSYNTH,
# SOUNDFONT, SOX, WORK and OUT.
get_filename_component(track ${SCORE} NAME_WE)
file(STRINGS ${SCORE} lengthLine REGEX "^seconds[ ]+[0-9.]+")
string(REGEX REPLACE "^seconds[ ]+([0-9.]+).*" "\\1" seconds "${lengthLine}")
if(NOT seconds)
  message(FATAL_ERROR "${SCORE}: no \"seconds\" line")
endif()
get_filename_component(outDir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${WORK} ${outDir})

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGV}")
  endif()
endfunction()

run(${TOOL} ${SCORE} ${WORK}/${track}.mid)
run(${FLUIDSYNTH} -n -i -q -g 0.5 -r 44100 -F ${WORK}/${track}.wav ${SOUNDFONT} ${WORK}/${track}.mid)
run(${SOX} ${WORK}/${track}.wav -C 5 ${OUT} gain -n -3 trim 0 ${seconds} fade q 0.01 ${seconds} 1.5)
file(REMOVE ${WORK}/${track}.wav)
