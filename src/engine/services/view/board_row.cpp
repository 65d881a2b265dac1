/*
 * Fills a row copied by BoardView from one BoardScore; the value comes in as finished text, since
 * the row does not know how a board's values are written.
 */
#include "engine/services/view/board_row.h"

#include "engine/core/date_format.h"
#include "engine/services/account.h"
#include "engine/ui/label.h"

namespace Engine {

void BoardRow::Describe(Type<BoardRow>& type) {
    type.Field("rankLabel", &BoardRow::rankLabel).Required();
    type.Field("nameLabel", &BoardRow::nameLabel).Required();
    type.Field("dateLabel", &BoardRow::dateLabel).Required();
    type.Field("valueLabel", &BoardRow::valueLabel).Required();
    type.Field("ownMark", &BoardRow::ownMark).Required();
}

void BoardRow::Show(const BoardScore& score, std::string_view valueText) {
    rankLabel->SetText(std::to_string(score.rank));
    nameLabel->SetText(score.player.name);
    dateLabel->SetText(FormatDate("MMM d, yyyy", score.reportedAt));
    valueLabel->SetText(valueText);
    // Set either way, so it does not matter whether the template has the mark on or off.
    ownMark->SetActive(score.player.id == Account::Player().id);
}

}  // namespace Engine
