/*
 * Fills a scrolling list with generated rows and shows them through row components. The scene
 * creates plain data objects and hands them to the grid, and SampleRow copies one such object into
 * its labels and picture when UpdateData is called.
 */
#include "devtools/sample_scene.h"

#include "engine/object.h"
#include "engine/resources.h"
#include "foundation/util.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/text_table.h"

#include <fmt/core.h>

namespace ruvenhall {

SampleRowData::SampleRowData(int index, int icon, const BigInteger& amount) : m_Icon(icon), m_Amount(amount) {
    // A member of the base class cannot stand in the initializer list, so it is set here.
    m_Index = index;
}

void SampleScene::Configure(const Settings&) {
    if (TextTable::Languages().empty())
        TextTable::Load();
}

void SampleScene::OnStart() {
    ScrollGrid& list = Owner().Find<ScrollGrid>("Sample List");
    std::vector<int> icons;
    // Numbers without a picture are skipped, so gaps are harmless.
    for (int number = 1; number < 1000; ++number)
        if (Resources::FindPicture(fmt::format("icon/{}", number)))
            icons.push_back(number);

    // Seven percent a row runs from plain digits through every suffix up to the two-letter ones.
    BigInteger amount = 1000;
    list.data.reserve(RowCount);
    // Multiplying first matters, as 107 / 100 alone is 1 in whole numbers. The amounts run 1000,
    // 1070, 1144, with fractions dropped.
    for (int index = 0; index < RowCount; ++index, amount = amount * 107 / 100)
        list.data.push_back(std::make_shared<SampleRowData>(
            index + 1, icons.empty() ? 0 : icons[index % icons.size()], amount));
    list.UpdateAll();
}

void SampleRow::OnCreate() {
    m_Number = Owner().Find<Label>("Number Label");
    m_Amount = Owner().Find<Label>("Amount Label");
    m_Icon = Owner().Find<Texture>("Icon Texture");
}

void SampleRow::UpdateData(const std::shared_ptr<RowData>& data) {
    const auto row = std::dynamic_pointer_cast<SampleRowData>(data);
    // Data of another kind leaves the row as it was.
    if (!row)
        return;
    m_Number->text = fmt::format("#{}", row->m_Index);
    m_Amount->text = Util::ParseString(row->m_Amount);
    m_Icon->SetNumber(row->m_Icon);
}

} // namespace ruvenhall
