file(GLOB strip_sources CONFIGURE_DEPENDS tools/strip/*.cpp)
nursery_program(strip "${strip_sources}" engine)

add_test(NAME Strip.DrawsEveryClipOfTheBaby COMMAND strip baby * --frames 1 --width 80 --out strip-test.png)
add_test(NAME Strip.NamesAnUnknownClip COMMAND strip baby Juggle)
set_tests_properties(Strip.NamesAnUnknownClip PROPERTIES PASS_REGULAR_EXPRESSION "no clip matches 'Juggle'")
set_tests_properties(Strip.DrawsEveryClipOfTheBaby Strip.NamesAnUnknownClip PROPERTIES LABELS strip)
