#pragma once

// The state of a batch of the instrument run. The controls use the values by
// number (button looks, panel tints, table row colours).
namespace BatchInformation
{
enum EBatchState : int
{
    BatchStateEmpty = 0,
    BatchStateLoaded = 1,
    BatchStateOrdered = 2,
    BatchStateOrderedIncomplete = 3,
    BatchStateReadyToRun = 4,
    BatchStateRunning = 5,
    BatchStatePausing = 6,
    BatchStatePaused = 7,
    BatchStateResuming = 8,
    BatchStateStopping = 9,
    BatchStateStopped = 10,
    BatchStateCompleted = 11,
    BatchStateUnloading = 12,
    BatchStateUnloaded = 13,
    BatchStateRemoved = 14,
    BatchStateLocked = 15
};
}
