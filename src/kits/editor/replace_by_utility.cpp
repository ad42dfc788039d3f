/*
 * Clones a model into the place of an existing object and then destroys that object, for one
 * object or for each of a list.
 */
#include "kits/editor/replace_by_utility.h"

namespace coilrun::ReplaceByUtility {

SceneObject* ReplaceBy(SceneObject* replaced, const SceneObject* model, bool scaleOverride) {
    if (!replaced || !model) return nullptr;
    SceneObject& copy = model->Clone(replaced->Parent());
    copy.SetName(replaced->Name());
    copy.SetActive(replaced->ActiveSelf());
    copy.SetSiblingIndex(replaced->SiblingIndex());
    copy.SetLocalPosition(replaced->LocalPosition());
    copy.SetLocalRotation(replaced->LocalRotation());
    if (!scaleOverride) copy.SetLocalScale(replaced->LocalScale());
    // Comes last, since the name, sibling index and transform above are read from `replaced`.
    replaced->DestroyNow();
    return &copy;
}

void ReplaceBy(std::span<SceneObject* const> replaced, const SceneObject* model,
               std::vector<SceneObject*>* created, bool scaleOverride) {
    for (SceneObject* object : replaced) {
        SceneObject* copy = ReplaceBy(object, model, scaleOverride);
        // A missing entry yields null and is skipped, so `created` can gain fewer items than
        // `replaced` holds.
        if (copy && created) created->push_back(copy);
    }
}

}  // namespace coilrun::ReplaceByUtility
