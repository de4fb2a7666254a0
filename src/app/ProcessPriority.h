#pragma once

// Asks the system to run the process ahead of ordinary programs, so keying and QSO
// entry keep pace under load. Silently does nothing when not allowed.
void RaiseProcessPriority();
