#pragma once

#include <optional>

#include "scene/widgets/transitions.h"

namespace coilrun {

class Label;

/// Asks the privacy question, at the first launch and again from the options.
class ConsentScreen final : public Component {
public:
    explicit ConsentScreen(Widget layer);

    void Show(std::optional<bool> current, Callback<bool> callback);

private:
    void AddAnswerButton(Widget column, std::string name, std::string_view text, bool accepts);
    void Answer(bool accepted);

    Ref<Transition> transition;
    Ref<Label> status;
    Callback<bool> onAnswer;
};

}  // namespace coilrun
