/*
 * Gives each thread its own Work counters, kept for the thread's life.
 */
#include "host/work.h"

namespace host {

Work& work() {
    thread_local Work counted;
    return counted;
}

}  // namespace host
