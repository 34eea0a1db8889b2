/*
 * Checks that the skeletons of the cat body shapes and of the customers hold every animation that
 * the role prefabs name, by handing each skeleton and role to ExpectPlayable.
 */
#include <gtest/gtest.h>

#include "cafe/avatar/GameReferences.h"
#include "data/tables/CustomerTables.h"
#include "engine/scene/TemplateSource.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using FigureAnimations = EngineTest;

// Picks the fields by the ending AniName, so a further field with that ending is checked without a
// change here.
void ExpectPlayable(const std::string& role, const SkeletonData& skeleton) {
    const Yaml& component = ExpandedTemplate("Prefabs/Roles/" + role)[role];
    ASSERT_TRUE(component.IsMap()) << role;
    for (const Yaml& field : component.Entries()) {
        if (!field.Key().ends_with("AniName")) continue;
        EXPECT_TRUE(skeleton.FindAnimation(field.Text())) << skeleton.path << " lacks " << field.Text();
    }
}

TEST_F(FigureAnimations, EveryBuildCanDoEveryJob) {
    for (const Yaml& shape : ExpandedTemplate("Prefabs/Cafe/Cafe")["GameReferences"]["CatBodyShapes"].Items()) {
        for (const char* role : {"Waiter", "Cashier", "Chef"}) ExpectPlayable(role, SkeletonData::Load(shape.Text()));
    }
}

TEST_F(FigureAnimations, EveryCustomerCanPlayAVisit) {
    for (const CustomerSOData& row : ResourcesLoadSO<CustomerSO>().Customers) {
        const SkeletonData& skeleton = GameReferences::CustomerSkeleton(row.Id);
        ExpectPlayable("Customer", skeleton);
        // This name comes from the customer's row and not from the role's template, so
        // ExpectPlayable does not cover it.
        EXPECT_TRUE(skeleton.FindAnimation(row.SitDownAnimation)) << row.Id;
    }
}

}  // namespace
}  // namespace velvaro
