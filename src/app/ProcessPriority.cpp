#include "app/ProcessPriority.h"

#include <sys/resource.h>

void RaiseProcessPriority()
{
    // Ordinary users may not lower their nice value; that is not an error.
    ::setpriority(PRIO_PROCESS, 0, -10);
}
