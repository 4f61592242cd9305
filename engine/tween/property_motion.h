#pragma once

#include <memory>

#include "engine/tween/tween_list.h"

namespace nursery {

/// How to read and write one value (a float, a vector or a colour) of a transform or component.
template <class Target, class T>
struct Property {
    T (*read)(const Target&);
    void (*write)(Target&, T);
};

/// Changes a property along a course: a function of the start value and the share of the way.
template <class Target, class T, class Course>
class PropertyMotion final : public Motion {
public:
    PropertyMotion(Ref<Target> target, Property<Target, T> property, Course course)
        : _target(target), _property(property), _course(std::move(course)) {}

    void Begin() override { _start = _property.read(*_target); }
    void Show(float share, TweenState&) override { _property.write(*_target, _course(_start, share)); }

    float Distance() const override {
        if constexpr (std::is_same_v<T, Color>) {
            return 1;
        } else {
            return glm::distance(_start, _course(_start, 1));
        }
    }

private:
    Ref<Target> _target;
    Property<Target, T> _property;
    Course _course;
    T _start{};
};

template <class Target, class T, class Course>
Tween TweenAlong(Ref<Target> target, Property<Target, T> property, Course course, float seconds) {
    auto motion = std::make_unique<PropertyMotion<Target, T, Course>>(target, property, std::move(course));
    return Launch(std::move(motion), seconds, *target, target->object());
}

/// Straight to `to`, which it meets exactly.
template <class Target, class T>
Tween TweenTo(Ref<Target> target, Property<Target, T> property, T to, float seconds) {
    const auto course = [to](T start, float share) { return share == 1 ? to : start + (to - start) * share; };
    return TweenAlong(target, property, course, seconds);
}

/// A property by its getter and setter.
template <class Target, class T, auto Read, void (Target::*Write)(T)>
inline constexpr Property<Target, T> kProperty{[](const Target& target) { return T((target.*Read)()); },
                                               [](Target& target, T value) { (target.*Write)(value); }};

/// A property that is a public field.
template <class Target, class T, auto Field>
inline constexpr Property<Target, T> kField{[](const Target& target) { return T(target.*Field); },
                                            [](Target& target, T value) { target.*Field = value; }};

/// One member, such as `&Vec3::x`, of another property.
template <class Target, const auto& Whole, auto Member>
inline constexpr Property<Target, float> kPart{[](const Target& target) { return Whole.read(target).*Member; },
                                               [](Target& target, float value) {
                                                   auto whole = Whole.read(target);
                                                   whole.*Member = value;
                                                   Whole.write(target, whole);
                                               }};

}  // namespace nursery
