# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets and their ctest tests, shared by the fuzz configuration and the main build.

# One target per reader of outside input: fuzz_<name>.cpp, seeds in tests/data/fuzz/<name>/.
set(LEXIBLOC_FUZZ_TARGETS
    boardfile boardtext exercisemarking puzzlefile settingsrecord startup textencoding wordanalysis
    wordlist)
set(LEXIBLOC_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})

# Runs of each ctest test: some seconds each under the sanitizers. The word-list reader fills a
# 4 MiB buffer for every file, so that target makes only tens of runs a second.
set(LEXIBLOC_FUZZ_RUNS_boardfile 20000)
set(LEXIBLOC_FUZZ_RUNS_boardtext 40000)
set(LEXIBLOC_FUZZ_RUNS_exercisemarking 100000)
set(LEXIBLOC_FUZZ_RUNS_puzzlefile 100000)
set(LEXIBLOC_FUZZ_RUNS_settingsrecord 50000)
# The whole start-up decodes and scales every keyboard sheet and icon at each run: under the
# sanitizers a run takes most of a second of processor time, so the test makes only a few.
set(LEXIBLOC_FUZZ_RUNS_startup 20)
set(LEXIBLOC_FUZZ_RUNS_textencoding 100000)
set(LEXIBLOC_FUZZ_RUNS_wordanalysis 100000)
set(LEXIBLOC_FUZZ_RUNS_wordlist 500)
# A whole settings record is 4,176 bytes: room for it and a little more.
set(LEXIBLOC_FUZZ_OPTIONS_settingsrecord -max_len=4400)

# Registers fuzz_<name> for each target built into `fuzzer_dir`: a fixed number of runs from a
# fixed seed over the target's seeds, each input checked by the target's invariants (a broken
# one aborts, and the test fails). libFuzzer writes new inputs into the first corpus folder it
# is given: that is a scratch folder under `scratch_dir`, emptied first so that every run is the
# same, and the seeds in the repository are only read.
function(lexibloc_add_fuzz_tests fuzzer_dir scratch_dir)
    foreach(name IN LISTS LEXIBLOC_FUZZ_TARGETS)
        add_test(NAME fuzz_${name}
            COMMAND bash ${LEXIBLOC_FUZZ_DIR}/runfuzzer.sh ${fuzzer_dir}/fuzz_${name}
                    ${scratch_dir}/${name} ${LEXIBLOC_FUZZ_DIR}/../data/fuzz/${name}
                    -runs=${LEXIBLOC_FUZZ_RUNS_${name}} -seed=1 -timeout=10 ${LEXIBLOC_FUZZ_OPTIONS_${name}})
        set_tests_properties(fuzz_${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
            LABELS fuzz
            TIMEOUT 300)
    endforeach()
endfunction()
