/*
 * Gives content tests a component whose fields cover direct references, lazy references,
 * translated text, a colour and an event list. Describe binds each field to the name that YAML
 * sources use for it.
 */
#pragma once

#include "engine/content/AssetReference.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace bb {

// A component with one field of each kind that the content build treats in its own way.
class ContentProbe final : public Component {
public:
    static void Describe(Type<ContentProbe>& type) {
        type.Field("Note", &ContentProbe::Note)
            .Field("Picture", &ContentProbe::Picture)
            .Field("Original", &ContentProbe::Original)
            .Field("LaterNote", &ContentProbe::LaterNote)
            .Field("LaterTemplate", &ContentProbe::LaterTemplate)
            .Field("LaterScene", &ContentProbe::LaterScene)
            .Field("Caption", &ContentProbe::Caption, TextKey)
            .Field("Tint", &ContentProbe::Tint)
            .Field("OnUse", &ContentProbe::OnUse);
    }

    Ref<TextAsset> Note;
    Ref<Sprite> Picture;
    Ref<Object> Original;
    // Unlike Note, a Later reference is still checked by the build but adds no bundle to those its
    // holder needs.
    AssetReference<TextAsset> LaterNote;
    TemplateReference LaterTemplate;
    SceneReference LaterScene;
    std::string Caption;
    Color Tint;
    DesignerEvent OnUse;
};

} // namespace bb
