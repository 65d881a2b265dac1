/*
 * Fills one row of a board with a score's texts, medal icon and background. SetData does all the
 * work and may be called again with another score, so it sets each connected part afresh. Any
 * reference may be left empty, and its part is then skipped.
 */
#include "game/menu/boards/leaderboard_score_entry.h"

#include "engine/core/date_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu/boards/own_row.h"

using namespace Engine;

namespace Velmora::Menu {

void LeaderboardScoreEntry::Describe(Type<LeaderboardScoreEntry>& type) {
    type.Heading("UI References");
    type.Field("rankText", &LeaderboardScoreEntry::rankText);
    type.Field("playerNameText", &LeaderboardScoreEntry::playerNameText);
    type.Field("timeText", &LeaderboardScoreEntry::timeText);
    type.Field("dateText", &LeaderboardScoreEntry::dateText);
    type.Field("backgroundImage", &LeaderboardScoreEntry::backgroundImage);
    type.Heading("Date Format");
    type.Field("dateFormat", &LeaderboardScoreEntry::dateFormat);
    type.Heading("Styling");
    type.Field("normalColor", &LeaderboardScoreEntry::normalColor);
    type.Field("topThreeColor", &LeaderboardScoreEntry::topThreeColor);
    type.Field("currentPlayerColor", &LeaderboardScoreEntry::currentPlayerColor);
    type.Heading("Rank Icons (Optional)");
    type.Field("goldIcon", &LeaderboardScoreEntry::goldIcon);
    type.Field("silverIcon", &LeaderboardScoreEntry::silverIcon);
    type.Field("bronzeIcon", &LeaderboardScoreEntry::bronzeIcon);
}

void LeaderboardScoreEntry::SetData(const Managers::LeaderboardScoreData& row) {
    scoreData = row;
    const int rank = scoreData->Rank();
    if (rankText) rankText->SetText("#{0}", rank);
    if (playerNameText) playerNameText->SetText(scoreData->PlayerName());
    if (timeText) timeText->SetText(scoreData->FormattedTime());
    if (dateText) dateText->SetText(FormatDate(dateFormat, scoreData->Date()));

    // Each icon is switched off as well as on, since a reused row may still wear the last one:
    // going from rank 1 to rank 4 must take the gold away.
    if (goldIcon) goldIcon->SetActive(rank == 1);
    if (silverIcon) silverIcon->SetActive(rank == 2);
    if (bronzeIcon) bronzeIcon->SetActive(rank == 3);

    const Color rankColor = rank <= 3 ? topThreeColor : normalColor;
    // The player's own colour beats the rank colour. An own row at rank 2 keeps the silver icon
    // but gets currentPlayerColor, while another player's gets topThreeColor.
    if (backgroundImage) backgroundImage->color = IsOwnRow(row) ? currentPlayerColor : rankColor;
}

}  // namespace Velmora::Menu
