#include "ui/SequenceNotice.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/Debug.h"

namespace Brimlet {

bool SequenceNotice::Contains(E_Type kind) const {
    return std::find(_listQueueType.begin(), _listQueueType.end(), kind) != _listQueueType.end();
}

void SequenceNotice::Add(E_Type kind) {
    if (!Contains(kind)) _listQueueType.push_back(kind);
}

void SequenceNotice::Insert(E_Type kind) {
    if (!Contains(kind)) _listQueueType.push_front(kind);
}

void SequenceNotice::Reset() {
    _listQueueType.clear();
    AddAllList();
}

// No notice kind has a condition yet: the start button leads straight on to the lobby.
void SequenceNotice::AddAllList() {}

void SequenceNotice::ShowBySequence() {
    if (!_listQueueType.empty()) {
        const E_Type kind = _listQueueType.front();
        _listQueueType.pop_front();
        ShowBySequence(kind);
        return;
    }
    if (auto run = std::exchange(onComplete, nullptr)) run();
}

void SequenceNotice::ShowBySequence(E_Type kind) {
    // A kind without a notice must not stall the way to the lobby.
    Debug::LogError("SequenceNotice: no notice for kind " + std::to_string(static_cast<int>(kind)));
    ShowBySequence();
}

}  // namespace Brimlet
