/*
 * Keeps an ordered list of shared children and a plain back pointer in each child, and changes the
 * two together. Adding refuses null, the container itself and its ancestors; a child already here
 * is only reordered, another is taken from its old parent, linked and marked for drawing. Removal
 * announces the departure while the child is still linked, then unlinks it and hands the vacated
 * area to the stage. Bounds and hit queries walk the same list, mapping through each child's
 * matrix.
 */
#include "Container.h"

#include "Stage.h"

#include <algorithm>

namespace rt {

// Other shared pointers can keep children alive after this, so their back pointers are cleared
// rather than left dangling.
Container::~Container()
{
    noteTreeChange();
    for (auto& c : children_)
        c->parent_ = nullptr;
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child)
{
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    if (!child || child.get() == this)
        return nullptr;
    // A container cannot go inside itself.
    for (const DisplayObject* p = this; p; p = p->parent_) {
        if (p == child.get())
            return nullptr;
    }
    const bool wasOnStage = child->stage() != nullptr;
    if (child->parent_ == this) {
        const int from = getChildIndex(child.get());
        children_.erase(children_.begin() + from);
        if (index > numChildren())
            index = numChildren();
        // The child was taken out first, so the index is its final place: moving A in A, B, C to 2
        // leaves B, C and gives B, C, A.
        children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
        noteTreeChange();
        if (getChildIndex(child.get()) != from)
            child->markChanged();
        return child.get();
    }
    if (child->parent_)
        child->parent_->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    noteTreeChange();
    child->markArrived();
    const bool onStage = stage() != nullptr;
    if (onStage && !wasOnStage)
        child->notifyStage(true);
    return child.get();
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child)
{
    const int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index);
}

std::shared_ptr<DisplayObject> Container::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren())
        return nullptr;
    // This reference keeps the child alive through its handlers and the erase, and is what the
    // caller receives.
    std::shared_ptr<DisplayObject> child = children_[size_t(index)];
    const bool wasOnStage = stage() != nullptr;
    if (wasOnStage)
        child->notifyStage(false);
    // A handler of the departure may have moved it already.
    const int now = getChildIndex(child.get());
    if (now >= 0) {
        // Where it showed is drawn again without it.
        if (Stage* s = stage())
            s->changes().add(child->shownArea_);
        child->shownArea_ = QRectF();
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        noteTreeChange();
        // The child's parent link is gone, so the container itself has to start the mark up the
        // tree.
        markPathFrom();
        childRemoved(child.get());
    }
    return child;
}

void Container::removeChildren()
{
    // Counted afresh each round, because departure handlers may change the list.
    while (numChildren() > 0)
        removeChildAt(numChildren() - 1);
}

DisplayObject* Container::getChildAt(int index) const
{
    return index >= 0 && index < numChildren() ? children_[size_t(index)].get() : nullptr;
}

DisplayObject* Container::getChildByName(std::string_view name) const
{
    for (const auto& c : children_) {
        if (c->name() == name)
            return c.get();
    }
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const
{
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child)
            return int(i);
    }
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index)
{
    const int from = getChildIndex(child);
    if (from < 0)
        return;
    // The list may be the last owner, so this copy holds the child until it is inserted again.
    auto keep = children_[size_t(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), keep);
    noteTreeChange();
    if (getChildIndex(child) != from)
        child->markChanged();
}

bool Container::contains(const DisplayObject* obj) const
{
    for (const DisplayObject* p = obj; p; p = p->parent())
        if (p == this)
            return true;
    return false;
}

QRectF Container::localBounds() const
{
    QRectF r = ownBounds();
    for (const auto& c : children_) {
        if (c->isMask())
            continue;
        const QRectF b = c->localBounds();
        if (b.isNull())
            continue;  // nothing drawn there
        const QRectF mapped = c->matrix().mapRect(b);
        r = r.isNull() ? mapped : r.united(mapped);
    }
    return r;
}

bool Container::coversLocal(const QPointF& p) const
{
    if (ownCovers(p))
        return true;
    for (const auto& c : children_) {
        bool ok = false;
        // A child scaled to zero has no inverse and is passed over. For a child at x = 100, a
        // point at 130 is tested at 30.
        const QTransform inv = c->matrix().inverted(&ok);
        if (ok && c->coversLocal(inv.map(p)))
            return true;
    }
    return false;
}

}  // namespace rt
