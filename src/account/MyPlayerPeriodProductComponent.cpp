/*
 * Adds up one column of the period product table over the products the account holds; the three
 * totals differ only in the member pointer and the result type they hand to the shared template.
 */
#include "account/MyPlayerPeriodProductComponent.h"

namespace tqv {
namespace {

template <typename T, typename Field>
T SumOverRows(const std::vector<PlayerPeriodProduct*>& products, Field field) {
    // Value-initialised, so an empty holding gives 0.
    T sum{};
    for (const PlayerPeriodProduct* product : products) {
        if (const PeriodProductData* row = product->Data())
            sum += row->*field;
    }
    return sum;
}

}  // namespace

int MyPlayerPeriodProductComponent::AddMaxEnergy() const {
    return SumOverRows<int>(Values(), &PeriodProductData::MaxEnergyAddAmount);
}

int MyPlayerPeriodProductComponent::GetAddedImmediatelyPatrolCount() const {
    return SumOverRows<int>(Values(), &PeriodProductData::ImmediatelyPatrolAddCount);
}

float MyPlayerPeriodProductComponent::GetAddedPatrolRate() const {
    return SumOverRows<float>(Values(), &PeriodProductData::PatrolGoldAddRate);
}

}  // namespace tqv
