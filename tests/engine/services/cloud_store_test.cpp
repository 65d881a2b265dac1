/*
 * Plays several devices against one service file and checks which text each side holds after they
 * synchronise. A test writes under one key, starts the game as another device and synchronises;
 * the fixture collects the answer and the reported changes. Conflicts are settled by the text both
 * sides last agreed on, then by the game's merge rule if it has one, else by the later write, with
 * the loser kept in a table of the service. The fixture's clock is moved by hand, so the order of
 * writes does not depend on real time. Other tests lock, swap or damage the files themselves.
 */
#include "engine/services/cloud/cloud_store.h"

#include "engine/services/account.h"
#include "support/shared_service.h"

using namespace Engine;

namespace {

class CloudStoreTest : public Testing::SharedService {
protected:
    void Write(std::string_view text) {
        // Gives successive writes different times, so that one of them is clearly the later.
        ++now;
        CloudStore::Write("key", text);
    }

    std::string Read() const { return CloudStore::Read("key"); }

    // Starts a request without waiting, so that a test can write or restart before Finish. The old
    // handlers are cleared first, as a second subscription would record a change twice.
    void Begin() {
        answer.reset();
        changes.clear();
        CloudStore::OnDataChanged().Clear();
        CloudStore::OnDataChanged().Subscribe(this,
                                              [this](CloudChange reason) { changes.push_back(reason); });
        CloudStore::Synchronize({this, [this](bool success) { answer = success; }});
    }

    bool Finish() {
        EXPECT_TRUE(game.RunUntil([this] { return answer.has_value(); }));
        // A request that got no answer in time counts as failed.
        return answer.value_or(false);
    }

    bool Synchronize() {
        Begin();
        return Finish();
    }

    /// Leaves "base" on both devices and on the service.
    void Agree() {
        // The laptop is left running, and answer and changes hold the result of its first
        // synchronisation.
        Write("base");
        Synchronize();
        Start("laptop");
        Synchronize();
    }

    std::vector<std::string> Superseded() {
        std::vector<std::string> texts;
        // Read from the service file directly, through a connection of the test's own.
        for (const auto& row : OpenService().Run("SELECT text FROM superseded"))
            texts.push_back(row.texts[0]);
        return texts;
    }

    std::optional<bool> answer;
    std::vector<CloudChange> changes;
};

/// A game's rules for the key: a text is a set of letters, and one with a "?" cannot be read. A merge gives
/// their letters and those that ours added since the base.
class CloudStoreRulesTest : public CloudStoreTest {
protected:
    CloudStoreRulesTest() { Use("desk"); }

    void Use(std::string_view device) {
        // The rules are set again after each start, before anything is synchronised under them.
        Start(device);
        const auto merge = [](std::string_view base, std::string_view ours, std::string_view theirs) {
            std::string merged(theirs);
            // With base "a", ours "ad" and theirs "al", the "a" is old and the "d" is new, which
            // gives "ald". A letter that theirs already has is not added twice.
            for (const char letter : ours) {
                if (base.find(letter) == std::string_view::npos && merged.find(letter) == std::string::npos)
                    merged += letter;
            }
            return merged;
        };
        CloudStore::SetRules(
            "key", {[](std::string_view text) { return text.find('?') == std::string_view::npos; }, merge});
    }
};

TEST_F(CloudStoreRulesTest, WhenBothSidesChangedBothHoldTheMergeAfterOneSynchronizationEach) {
    Write("a");
    Synchronize();
    Use("laptop");
    Synchronize();
    Write("al");
    Use("desk");
    Write("ad");
    // The laptop sends "al", the desk merges its "ad" into that and sends "ald", and the laptop
    // fetches it on its second turn.
    for (const char* device : {"laptop", "desk", "laptop"}) {
        Use(device);
        EXPECT_TRUE(Synchronize());
    }
    EXPECT_EQ(Read(), "ald");
    Use("desk");
    EXPECT_EQ(Read(), "ald");
    EXPECT_EQ(OpenService().Text("SELECT text FROM entries"), "ald");
    // A merge has no loser, so nothing is set aside.
    EXPECT_THAT(Superseded(), IsEmpty());
}

// As after a hand on the device's file: what both sides last held is not known, so the later write wins.
TEST_F(CloudStoreRulesTest, AnUnreadableAgreedTextIsNotMergedFrom) {
    Write("a");
    Synchronize();
    Use("laptop");
    Synchronize();
    Write("al");
    Synchronize();
    Use("desk");
    Write("ad");
    // Spoils just the agreed text. Both current texts can still be read, but without a base the
    // merge cannot tell which letters are new.
    Database(game.settings.dataFolder / "device.db", "", patience).Run("UPDATE agreed_texts SET text = '?'");
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Read(), "ad");
    EXPECT_THAT(Superseded(), ElementsAre("al"));
}

// Its stamp is the one that both sides agreed on, as when the disk damages a text.
TEST_F(CloudStoreRulesTest, AnUnreadableTextNeverLeavesTheDeviceAndGivesWayToTheServices) {
    Write("ab");
    Synchronize();
    // Changes the text but not its time, so by time alone both sides would still seem to agree.
    Database(game.settings.dataFolder / "device.db", "", patience).Run("UPDATE entries SET text = 'a?'");
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Read(), "ab");
    // The unreadable text is kept under a key of its own when the service's copy takes its place.
    EXPECT_EQ(CloudStore::Read("key_unreadable"), "a?");

    // This time the unreadable text is a write of the game itself. A fresh laptop must still get
    // "ab".
    CloudStore::Write("key", "?");
    Use("laptop");
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Read(), "ab");
}

TEST_F(CloudStoreTest, TouchesNoFileUntilUsed) {
    game.RunFor(0.1f);
    EXPECT_FALSE(std::filesystem::exists(game.settings.dataFolder));
    EXPECT_FALSE(std::filesystem::exists(game.settings.service.file));
}

TEST_F(CloudStoreTest, TheSideThatChangedWinsWhateverItsClock) {
    Agree();
    EXPECT_EQ(Read(), "base");
    EXPECT_THAT(changes, ElementsAre(CloudChange::InitialSynchronization));

    // With the one that Write adds, "newer" is stamped 999 before "base". It still wins, because
    // the service has not changed since the two agreed.
    now -= 1000;
    Write("newer");
    EXPECT_TRUE(Synchronize());
    // A device's own upload is not reported to it as a change.
    EXPECT_THAT(changes, IsEmpty());

    Start("desk");
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Read(), "newer");
    EXPECT_THAT(changes, ElementsAre(CloudChange::ChangedOnServer));
    EXPECT_THAT(Superseded(), IsEmpty());
}

TEST_F(CloudStoreTest, TheLaterWriteWinsAConflictAndTheLoserIsKept) {
    Agree();
    // The first name is both the device that synchronises first and the label in the texts. In one
    // round the losing text arrives when the winner is already on the service, in the other it is
    // there before the winner.
    for (const auto& [first, second] : {std::pair{"desk", "laptop"}, {"laptop", "desk"}}) {
        Start("laptop");
        Write(fmt::format("early {}", first));
        Start("desk");
        Write(fmt::format("late {}", first));
        for (const char* device : {first, second, first}) {
            Start(device);
            EXPECT_TRUE(Synchronize());
        }
        EXPECT_EQ(Read(), fmt::format("late {}", first));
    }
    EXPECT_THAT(Superseded(), ElementsAre("early desk", "early laptop"));
}

TEST_F(CloudStoreTest, ANewDeviceYieldsButNotOverAWriteMadeMeanwhile) {
    Write("a whole career");
    Synchronize();

    Start("laptop");
    Write("one race");
    Begin();
    // Written while the answer is under way: the device may give up what it had when it asked, but
    // not this.
    Write("one race and its unlock");
    EXPECT_TRUE(Finish());
    game.RunFor(0.1f);
    EXPECT_EQ(Read(), "one race and its unlock");

    EXPECT_TRUE(Synchronize());
    // At the next request the new device does yield, although its text is the later one, and the
    // service keeps that text.
    EXPECT_EQ(Read(), "a whole career");
    EXPECT_THAT(Superseded(), Contains("one race and its unlock"));
}

TEST_F(CloudStoreTest, AWriteMadeMeanwhileFollowsToTheService) {
    Write("race");
    Begin();
    Write("unlock");
    EXPECT_TRUE(Finish());
    EXPECT_EQ(Read(), "unlock");

    // Nobody asked the first device to synchronise again, yet "unlock" has to have reached the
    // service.
    Start("laptop");
    Synchronize();
    EXPECT_EQ(Read(), "unlock");
}

TEST_F(CloudStoreTest, ADeviceDoesNotYieldToItsOwnUnansweredUpload) {
    Write("race");
    Begin();
    Write("unlock");
    // The restart comes before the answer, so the device cannot know whether "race" arrived. If it
    // did, it is this device's own older text and must not replace "unlock".
    Start("desk");
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Read(), "unlock");
}

TEST_F(CloudStoreTest, AnotherServiceFileWithOlderTextDestroysNothing) {
    Write("older");
    Synchronize();

    // The game is shut down before its service file is moved. The next start then finds none and
    // fills a new one with "newer".
    game.runtime.reset();
    std::filesystem::rename(game.settings.service.file, game.folder.Path() / "first.db");
    Start("desk");
    Write("newer");
    Synchronize();

    game.runtime.reset();
    // Puts the first file back in place of the second, so the service now holds a text older than
    // the one the device last sent.
    std::filesystem::rename(game.folder.Path() / "first.db", game.settings.service.file);
    Start("desk");
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Read(), "newer");
    EXPECT_THAT(Superseded(), ElementsAre("older"));
}

TEST_F(CloudStoreTest, EachPlayerHasARecordAndAChangeOfPlayerIsReported) {
    Write("ada's");
    Synchronize();

    // Pasted into a statement, this name would end its string and drop the table. Ada's text at
    // the end shows that it is handled as a plain value.
    Start("desk", "x'; DROP TABLE entries; --");
    int userChanges = 0;
    CloudStore::OnUserChanged().Subscribe(this, [&](const ServiceError&) { ++userChanges; });
    Synchronize();
    EXPECT_THAT(changes, ElementsAre(CloudChange::AccountChanged));
    EXPECT_EQ(Read(), "");
    Write("another's");
    Synchronize();
    // Two synchronisations as the new player report the change of player once.
    EXPECT_EQ(userChanges, 1);

    Start("desk");
    EXPECT_EQ(Read(), "ada's");
}

TEST_F(CloudStoreTest, ATextOverTheQuotaStaysOnTheDevice) {
    // One character over the largest text that the service takes.
    const std::string huge(Synchronization::LargestText + 1, 'x');
    Write(huge);
    EXPECT_FALSE(Synchronize());
    EXPECT_THAT(changes, ElementsAre(CloudChange::QuotaViolation));
    // Compared by hand so that a failure does not print the whole text.
    EXPECT_TRUE(Read() == huge);
}

TEST_F(CloudStoreTest, FramesGoOnWhileTheServiceIsLocked) {
    // The service is used once before the test's connection locks it.
    Synchronize();
    Database other = OpenService();
    other.Run("BEGIN EXCLUSIVE");
    Begin();
    for (int frame = 0; frame < 5; ++frame) game.runtime->RunFrame(0.02f);
    // The frames have returned while the request still waits for the lock; it fails later, in
    // Finish.
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(Finish());
}

// Each waits two seconds from when it was asked, not from when its turn came.
TEST_F(CloudStoreTest, RequestsQueuedBehindALockedServiceFailTogether) {
    Synchronize();
    Database other = OpenService();
    other.Run("BEGIN EXCLUSIVE");
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int request = 0; request < 3; ++request)
        CloudStore::Synchronize({this, [&](bool success) { failures += success ? 0 : 1; }});
    while (failures < 3) game.runtime->RunFrame(0.02f);
    // Waiting in turn, three requests would take three times the patience. Asked together they run
    // out together, well below twice.
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(2 * Database::UsualPatience));
}

TEST_F(CloudStoreTest, FailsWhenOutOfReachOrSignedOut) {
    Account::SignOut();
    game.RunFor(0.1f);
    EXPECT_FALSE(Synchronize());

    // The folder does not exist, so the file can be neither opened nor made.
    game.settings.service.file = game.folder.Path() / "unmounted/shared.db";
    Start("desk");
    EXPECT_FALSE(Synchronize());
}

TEST_F(CloudStoreTest, ADamagedFileIsSetAsideAndRefilledFromTheOther) {
    Write("progress");
    Synchronize();
    // One side is spoiled at a time, so the other still has "progress" to refill it from.
    for (const std::string file : {"desk/device.db", "shared.db"}) {
        game.runtime.reset();
        game.folder.Write(file, std::string(5000, '?'));
        Start("desk");
        EXPECT_TRUE(Synchronize());
        EXPECT_EQ(Read(), "progress");
        // The damaged file is kept whole, all 5000 bytes of it.
        EXPECT_EQ(std::filesystem::file_size(game.folder.Path() / (file + ".damaged-1")), 5000u);
        const std::string damaged = (game.folder.Path() / file).string();
        EXPECT_EQ(game.log.Count(fmt::format("{} was damaged: it is kept as {}.damaged-1", damaged, damaged)),
                  1);
    }
    // Spoils the service file while the game runs, without a restart. As damaged-1 is taken, this
    // one has to become damaged-2 and not overwrite it.
    std::filesystem::resize_file(game.settings.service.file, 6000);
    EXPECT_TRUE(Synchronize());
    EXPECT_TRUE(std::filesystem::exists(game.folder.Path() / "shared.db.damaged-2"));
    EXPECT_EQ(OpenService().Text("SELECT text FROM entries"), "progress");
}

}  // namespace
