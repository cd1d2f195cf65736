#pragma once

#include "InteractiveObject.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {

// Children in stacking order: index 0 is drawn first (bottom).
class Container : public InteractiveObject {
public:
    Container() : InteractiveObject(Kind::Container) {}
    ~Container() override;

    // On top. A child that has a parent is first taken from it.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Both return the removed child (null when it is not a child here).
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return int(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    template <class T>
    T* child(std::string_view name) const
    {
        return dynamic_cast<T*>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    bool contains(const DisplayObject* obj) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // Off: the container itself stands for its children as a mouse target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    QRectF localBounds() const override;
    bool coversLocal(const QPointF& p) const override;

    // Off: the children are only drawn; where the container takes the pointer is
    // ownCovers() alone (a button's hit area).
    virtual bool childrenTakeHits() const { return true; }
    // A timeline playing: moves a frame on every tick (a movie clip).
    virtual bool playsTimeline() const { return false; }

    // Moves whenever a child is added, removed or moved in any container, and whenever a
    // timeline starts or stops: while it stands still, the clips playing on a stage are the
    // ones found there last, in the same order.
    static std::uint64_t treeGeneration() { return treeGeneration_.load(std::memory_order_relaxed); }

    // The container's own drawing under its children (Sprite's graphics).
    virtual QRectF ownBounds() const { return {}; }
    virtual bool ownCovers(const QPointF&) const { return false; }

protected:
    // Called when a child leaves, whoever removes it (the timeline tracks this).
    virtual void childRemoved(DisplayObject*) {}
    static void noteTreeChange() { treeGeneration_.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> treeGeneration_{0};
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace rt
