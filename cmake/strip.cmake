file(GLOB strip_sources CONFIGURE_DEPENDS tools/strip/*.cpp)
nursery_program(strip "${strip_sources}" engine)

add_test(NAME Strip.DrawsEveryClipOfTheBaby COMMAND strip baby * --frames 1 --width 80 --out strip-test.png)
add_test(NAME Strip.NamesAnUnknownClip COMMAND strip baby Juggle)
set_tests_properties(Strip.NamesAnUnknownClip PROPERTIES PASS_REGULAR_EXPRESSION "no clip matches 'Juggle'")
add_test(NAME Strip.NamesAnUnknownRig COMMAND strip walrus)
# Once, and before anything else is tried with it.
set_tests_properties(Strip.NamesAnUnknownRig PROPERTIES
    PASS_REGULAR_EXPRESSION "^strip: .*rigs/walrus\\.art is missing" FAIL_REGULAR_EXPRESSION "\\[error\\]")
set_tests_properties(Strip.DrawsEveryClipOfTheBaby Strip.NamesAnUnknownClip Strip.NamesAnUnknownRig
    PROPERTIES LABELS strip)
