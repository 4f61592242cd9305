/*
 * Holds the two campaign meals as tables of rows that the view plays by number, each with its task
 * and closing voices.
 */
#include "game/rooms/kitchen/older/kitchen_script.h"

namespace nursery::kitchen {

const Run& RunOf(bool isBottleRun) {
    // A row's place is its step number: step 1 plays "tg-17", reminds with "tg-18" and waits for
    // "Bottle". Inserting a row shifts every later step.
    static const Run kBottleRun{{{RowKind::Bib},
                                 {RowKind::Prompt, "tg-17", "tg-18", "Bottle"},
                                 {RowKind::Mosquito},
                                 {RowKind::Prompt, "tg-83", "tg-84", kCookies},
                                 {RowKind::Finish}},
                                TasksNames::TG_Feed_a_bottle,
                                {"tg-1", "tg-60"}};
    // The blender row makes this run one longer, so the cookies are step 4 here and step 3 above.
    static const Run kPorridgeRun{{{RowKind::Bib},
                                   {RowKind::Prompt, "tg-43", "tg-44", "Porridge"},
                                   {RowKind::Prompt, "tg-66", "tg-67", "Blender"},
                                   {RowKind::Mosquito},
                                   {RowKind::Prompt, "tg-83", "tg-84", kCookies},
                                   {RowKind::Finish}},
                                  TasksNames::TG_Feed_with_pap,
                                  {"tg-114", "tg-115"}};
    // Both tables are static, so the returned reference stays valid after the call.
    return isBottleRun ? kBottleRun : kPorridgeRun;
}

}  // namespace nursery::kitchen
