#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/singleton.h"

namespace coilrun {

/// The enabled pieces of one kind, in the order they were enabled.
template <class Self, class T>
class Registry : public Component, public Singleton<Self> {
public:
    void Register(T& piece) { pieces.push_back(&piece); }
    void Unregister(T& piece) { std::erase(pieces, &piece); }

    /// The visitor may take pieces off the board, any number of them.
    template <class Visit>
    void ForEachNewestFirst(Visit visit) {
        for (std::size_t left = pieces.size(); left > 0; left = std::min(left - 1, pieces.size())) {
            visit(*pieces[left - 1]);
        }
    }

protected:
    const std::vector<T*>& Pieces() const { return pieces; }

private:
    void Wake() override { this->ClaimInstance(); }

    std::vector<T*> pieces;
};

}  // namespace coilrun
