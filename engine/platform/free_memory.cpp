/*
 * Trims the heap under glibc and does nothing with other C libraries.
 */
#include "engine/platform/free_memory.h"

#include <malloc.h>

namespace nursery {

void GiveFreeMemoryBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace nursery
