// Trigger contacts between box colliders: each new overlap is reported once, to both sides.
#include <algorithm>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/internal.h"

namespace engine {

namespace {

struct Box {
    Object* object;
    float left, right, bottom, top;
};

// Objects are only removed in frame step 7, so the pointers are good while contacts are reported.
struct Contact {
    ObjectId a, b;  // a.index < b.index
    Object* objectA = nullptr;
    Object* objectB = nullptr;
    friend bool operator==(const Contact& x, const Contact& y) { return x.a == y.a && x.b == y.b; }
    friend bool operator<(const Contact& x, const Contact& y) {
        return std::tie(x.a.index, x.a.generation, x.b.index, x.b.generation) <
               std::tie(y.a.index, y.a.generation, y.b.index, y.b.generation);
    }
};

std::vector<BoxCollider*> colliders;
std::vector<Box> boxes;
// Contacts of the last frame, by id: an id never names another object, so no clean-up is needed.
std::vector<Contact> previous;
std::vector<Contact> current;

void collectBoxes() {
    boxes.clear();
    for (BoxCollider* box : colliders) {
        Object& object = box->object();
        if (!box->enabled || !object.activeInHierarchy())
            continue;
        Vec3 position = object.position();
        Vec3 scale = object.lossyScale();
        float cx = position.x + box->offset.x * scale.x;
        float cy = position.y + box->offset.y * scale.y;
        float hw = box->size.x * scale.x / 2;
        float hh = box->size.y * scale.y / 2;
        boxes.push_back({&object, cx - hw, cx + hw, cy - hh, cy + hh});
    }
}

// Sweep along x: only boxes whose x ranges overlap are compared.
void findOverlaps() {
    current.clear();
    std::sort(boxes.begin(), boxes.end(), [](const Box& p, const Box& q) { return p.left < q.left; });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Boxes that only touch are not in contact.
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].left < boxes[i].right; ++j) {
            if (boxes[j].bottom >= boxes[i].top || boxes[j].top <= boxes[i].bottom)
                continue;
            Object* first = boxes[i].object;
            Object* second = boxes[j].object;
            if (second->id().index < first->id().index)
                std::swap(first, second);
            current.push_back({first->id(), second->id(), first, second});
        }
    }
    std::sort(current.begin(), current.end());
}

void tellContact(Object& self, Object& other) {
    ObjectId selfId = self.id();
    ObjectId otherId = other.id();
    if (!self.activeInHierarchy())
        return;
    const auto& components = self.components();
    for (std::size_t i = 0; i < components.size() && exists(selfId) && exists(otherId); ++i)
        if (auto* script = components[i]->asScript(); script && script->isActiveAndEnabled())
            script->onTriggerEnter(other);
}

}  // namespace

BoxCollider::BoxCollider() {
    colliders.push_back(this);
}

BoxCollider::~BoxCollider() {
    std::erase(colliders, this);
}

namespace detail {

void reportContacts() {
    collectBoxes();
    findOverlaps();
    std::vector<Contact> fresh;
    std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(),
                        std::back_inserter(fresh));
    previous.swap(current);
    for (const Contact& contact : fresh) {
        tellContact(*contact.objectA, *contact.objectB);
        tellContact(*contact.objectB, *contact.objectA);
    }
}

void resetContacts() {
    previous.clear();
    current.clear();
}

}  // namespace detail
}  // namespace engine
