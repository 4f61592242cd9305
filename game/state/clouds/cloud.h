#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/immortal.h"
#include "game/state/clouds/cloud_picture.h"

namespace nursery {

/// The thought bubble of the older rooms, which shows one of its named pictures at a time. It never asks whether it is
/// open already, and a later request does not cancel the timed steps of an earlier one.
class ThoughtCloud : public Component {
public:
    /// Whether it is shown, and the picture's name.
    using ShowEvent = Event<bool, const std::string&>;

    // Set by the scene.
    Ref<Skeleton> animCloud;
    /// The body, enabled while the cloud counts as shown.
    Ref<Renderer> mesh;
    std::vector<Ref<SceneObject>> oblects;

    /// The picture that was last asked for.
    std::string nameObj;

    /// Opens on that picture, or empty if there is none; or closes, whatever the name.
    void Show(bool show, const std::string& name = {});
    bool IsShow() const { return mesh->IsEnabled(); }

protected:
    ThoughtCloud(ShowEvent& requests, ShowEvent& reports) : _requests(requests), _reports(reports) {}

private:
    void OnEnable() override { _requests += Bind(this, &ThoughtCloud::Show); }
    void OnDisable() override { _requests -= Bind(this, &ThoughtCloud::Show); }

    void OnObject1();
    void OnObject();
    void OffObject1();
    void HidePictures() const;

    ShowEvent& _requests;
    ShowEvent& _reports;
};

/// Clouds of one channel share an instance and events that those of another never hear.
template <int kChannel>
class CloudOn final : public ThoughtCloud {
public:
    CloudOn() : ThoughtCloud(ShowCloud(), OnCloudShow()) {}

    /// The one that woke last.
    static inline Ref<CloudOn> instance;
    /// For the views to raise. Every active cloud obeys.
    static ShowEvent& ShowCloud() { return Immortal<Events>().requests; }
    /// When the body has appeared or gone.
    static ShowEvent& OnCloudShow() { return Immortal<Events>().reports; }

private:
    struct Events {
        ShowEvent requests;
        ShowEvent reports;
    };

    void Wake() override { instance = this; }
};

using Cloud = CloudOn<-1>;
using Cloud_0 = CloudOn<0>;
using Cloud_1 = CloudOn<1>;
using Cloud_2 = CloudOn<2>;
using Cloud_3 = CloudOn<3>;
using Cloud_4 = CloudOn<4>;
using Cloud_5 = CloudOn<5>;

/// A finished, closed "Cloud" in the world. `place` is its smallest puff, in the parent's units; from there it reaches
/// 3 units to the right and 2.6 up. The pictures may be of any size.
Cloud& AddCloud(SceneObject& parent, Vec2 place, const std::vector<NamedPicture>& pictures,
                int order = kCloudSortingOrder);

}  // namespace nursery
