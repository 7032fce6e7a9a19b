# The game's sounds, made by the build from our own sources into <build>/assets/sounds, where the
# window finds them: the four music tracks from the text scores in assets/music (turned into MIDI
# by tools/ScoreToMidi.cpp, rendered with FluidSynth and the General MIDI SoundFont of Debian's
# fluid-soundfont-gm, trimmed and encoded with SoX) and the effect clips from the SoX recipes in
# assets/effects/effects.txt. Each is made again only when its source changes. Without the tools
# the game still builds and runs, silent (it logs each missing clip once).
set(PELLBROOK_SOUND_DIR ${CMAKE_BINARY_DIR}/assets/sounds)
find_program(PELLBROOK_FLUIDSYNTH fluidsynth)
find_program(PELLBROOK_SOX sox)
find_file(PELLBROOK_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts NO_DEFAULT_PATH)

if(NOT (PELLBROOK_FLUIDSYNTH AND PELLBROOK_SOX AND PELLBROOK_SOUNDFONT))
  message(WARNING "fluidsynth, sox or the FluidR3 General MIDI SoundFont not found: the game runs silent "
                  "(install fluidsynth, fluid-soundfont-gm and sox)")
  return()
endif()

add_executable(pellbrook_score_to_midi tools/ScoreToMidi.cpp)
set(sounds "")

file(GLOB scores CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.score)
foreach(score ${scores})
  get_filename_component(track ${score} NAME_WE)
  set(out ${PELLBROOK_SOUND_DIR}/${track}.ogg)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:pellbrook_score_to_midi> -DSCORE=${score}
            -DFLUIDSYNTH=${PELLBROOK_FLUIDSYNTH} -DSOUNDFONT=${PELLBROOK_SOUNDFONT} -DSOX=${PELLBROOK_SOX}
            -DWORK=${CMAKE_BINARY_DIR}/sound-work -DOUT=${out} -P ${CMAKE_SOURCE_DIR}/cmake/RenderMusic.cmake
    DEPENDS ${score} pellbrook_score_to_midi ${CMAKE_SOURCE_DIR}/cmake/RenderMusic.cmake
    COMMENT "Rendering the music track ${track}")
  list(APPEND sounds ${out})
endforeach()

set(recipes ${CMAKE_SOURCE_DIR}/assets/effects/effects.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipes})
file(STRINGS ${recipes} lines REGEX "^[a-z]")
foreach(line ${lines})
  string(REGEX MATCH "^([a-z0-9-]+)[ ]+(.*)$" whole "${line}")
  set(clip ${CMAKE_MATCH_1})
  set(recipe "${CMAKE_MATCH_2}")
  separate_arguments(recipe UNIX_COMMAND "${recipe}")
  set(out ${PELLBROOK_SOUND_DIR}/${clip}.ogg)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PELLBROOK_SOUND_DIR}
    COMMAND ${PELLBROOK_SOX} -n -r 44100 -c 2 ${out} ${recipe}
    DEPENDS ${recipes}
    COMMENT "Making the effect clip ${clip}")
  list(APPEND sounds ${out})
endforeach()

add_custom_target(pellbrook_sounds ALL DEPENDS ${sounds})
