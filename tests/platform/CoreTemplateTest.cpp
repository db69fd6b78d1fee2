/*
 * Checks templates: a registered function builds an object tree, either as a prototype outside the
 * scenes or as a live copy made by Instantiate. The prototype can be changed before it is copied,
 * and the tests compare names, positions, components and recorded lifecycle calls of the copies.
 */
#include "CoreTestSupport.h"
#include "platform/EngineLog.h"

namespace platform::test {
namespace {

class Health : public Component {
public:
    // Zero unless a builder sets it, so 30 on a copy shows that the template's setup reached it.
    int maximum = 0;
};

class CoreTemplateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder fills in a root that already exists and adds a "Body" child with its own
        // Recorder, so the journal shows the order of parent and child.
        Templates::Register("Mob", [this](GameObject& root) {
            root.AddComponent<Health>()->maximum = 30;
            root.AddComponent<Recorder>(journal);
            GameObject::Create("Body", &root.transform())->AddComponent<Recorder>(journal);
        });
    }
};

TEST_F(CoreTemplateTest, PrototypeIsBuiltOutsideScenesWithoutLifecycle) {
    auto prototype = Templates::BuildPrototype("Mob");
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->Name(), "Mob");
    EXPECT_EQ(prototype->TemplateName(), "Mob");
    EXPECT_EQ(prototype->GetScene(), nullptr);
    EXPECT_NE(prototype->transform().Find("Body"), nullptr);
    // Even with frames running, the prototype gets no Awake, Start or Update.
    Engine::Run(2, 0.02f);
    EXPECT_TRUE(journal.empty());

    LogCapture log;
    EXPECT_EQ(Templates::BuildPrototype("Ghost"), nullptr);
    EXPECT_TRUE(log.ContainsError("Ghost"));
}

TEST_F(CoreTemplateTest, InstantiateBuildsALiveCopyOfTheOriginal) {
    auto prototype = Templates::BuildPrototype("Mob");
    // These changes come after the build, so the copy can only have them from this prototype, not
    // from the builder.
    prototype->SetName("Boss");
    prototype->transform().SetLocalPosition({1, 2, 3});
    GameObject* parent = GameObject::Create("Stage");
    parent->transform().SetPosition({10, 0, 0});

    GameObject* copy = Instantiate(*prototype, &parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, prototype.get());
    EXPECT_EQ(copy->Name(), "Boss");
    EXPECT_EQ(copy->TemplateName(), "Mob");
    EXPECT_EQ(copy->transform().Parent(), &parent->transform());
    // The local position is kept under the new parent: 10 + 1 gives 11 on x.
    EXPECT_EQ(copy->transform().Position(), (Vector3{11, 2, 3}));
    EXPECT_EQ(copy->GetComponent<Health>()->maximum, 30);
    EXPECT_EQ(Only(journal, "Awake"), (Journal{"Boss.Awake", "Body.Awake"}));

    // Copies a live object this time. The given position is a world position, and the copy becomes
    // part of the active scene.
    GameObject* second = Instantiate(*copy, Vector3{0, 0, 5}, Quaternion::Identity());
    EXPECT_EQ(second->GetScene(), SceneManager::ActiveScene());
    EXPECT_EQ(second->transform().Position(), (Vector3{0, 0, 5}));
}

TEST_F(CoreTemplateTest, InactiveOriginalGivesAnInactiveCopy) {
    auto prototype = Templates::BuildPrototype("Mob");
    prototype->SetActive(false);
    GameObject* copy = Instantiate(*prototype);
    EXPECT_FALSE(copy->ActiveSelf());
    // Without activation not even Awake is called.
    EXPECT_TRUE(journal.empty());
    copy->SetActive(true);
    EXPECT_EQ(Only(journal, "OnEnable"), (Journal{"Mob.OnEnable", "Body.OnEnable"}));
}

TEST_F(CoreTemplateTest, InstantiateComponentGivesTheCopysComponent) {
    auto prototype = Templates::BuildPrototype("Mob");
    Health* original = prototype->GetComponent<Health>();
    // The whole object is copied, and the component that matches the given one is returned.
    Health* copy = InstantiateComponent(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_TRUE(copy->IsActiveAndEnabled());
}

TEST_F(CoreTemplateTest, PlainObjectCannotBeInstantiated) {
    LogCapture log;
    GameObject* plain = GameObject::Create("Plain");
    // An object from GameObject::Create has no template to be rebuilt from, so the result is null
    // and the error names it.
    EXPECT_EQ(Instantiate(*plain), nullptr);
    EXPECT_TRUE(log.ContainsError("Plain"));
}

}  // namespace
}  // namespace platform::test
