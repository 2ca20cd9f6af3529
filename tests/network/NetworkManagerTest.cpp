/*
 * Runs the game's packets through the real network manager against a local development server,
 * from login to save, and checks the traffic, the applied answers and the log. A login fills in
 * shared state: the access token, the user data and the game options, which later packets and
 * tests read, so tests set what they depend on before they act. Sending returns before the answer
 * is in, and Settle lets the exchange finish; expectations on results therefore follow it. Paths,
 * Logged and HeldToken come from the fixture and show what arrived, what was logged and which
 * token is held.
 */
#include "network/NetworkManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "NetworkFixture.h"
#include "puzzle/engine/GamePlayBalance.h"
#include "support/DevelopmentLog.h"
#include "userdata/BalanceRange.h"

namespace {

using brimtest::NetworkFixture;
using Brimlet::AccessToken;
using Brimlet::GameConfig;
using Brimlet::NetworkManager;
using Brimlet::UserData;
using E_Packet = Brimlet::NetworkManager::E_Packet;
using Json = nlohmann::ordered_json;
using E_Packet = NetworkManager::E_Packet;

// Gives the top-level keys in the order they were written, which holds because the JSON type is
// the ordered one. Parsing runs without exceptions, so a body that is unreadable or not an object
// yields an empty list and the comparison fails instead of the test being thrown out of.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    const Json body = Json::parse(text, nullptr, false);
    if (body.is_object())
        for (const auto& [key, value] : body.items()) keys.push_back(key);
    return keys;
}

class NetworkManagerTest : public NetworkFixture {};

TEST_F(NetworkManagerTest, LoginAppliesTheAnswerAndCarriesTheTokenOnEveryLaterPacket) {
    // On a first launch the login would lay the server's records over the local ones, which is not
    // wanted here.
    UserData::Instance().commonData().isFirstLaunch = false;
    const auto outcome = Login();
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.failures, 0);
    const std::string loginToken = HeldToken();
    // "Bearer " takes 7 characters and the token 32, so the held text is 39 long. The ASSERT
    // guards the later substr(7) calls, which would throw on a text shorter than 7.
    ASSERT_EQ(HeldToken().size(), std::string("Bearer ").size() + 32);
    EXPECT_EQ(HeldToken().rfind("Bearer ", 0), 0u);
    EXPECT_EQ(UserData::Instance().commonData().uid, "1");
    EXPECT_EQ(UserData::Instance().GetDiffFromStandardByServer(), 1'800'000'000);
    EXPECT_EQ(GameConfig::version.min_version, 200050);
    EXPECT_EQ(GameConfig::adConfig.optionAd.size(), 6u);
    EXPECT_EQ(GameConfig::adConfig.optionAd[5].play_count, 3);
    ASSERT_NE(GameConfig::gameMoveConditions, nullptr);
    EXPECT_TRUE(GameConfig::option.PIGGY_BANK_STEP_1_ON);

    NetworkManager& network = NetworkManager::Instance();
    // Packets sent together travel at once and may reach the server in any order: each is let
    // arrive before the next.
    network.GameStart("12");
    Settle();
    network.GameEnd("12", true);
    Settle();
    network.Save();
    Settle();
    network.AuthToken(nullptr, nullptr);
    Settle();

    const auto received = server->Received();
    // An ASSERT, because the checks below index into the received packets up to the fifth.
    ASSERT_EQ(Paths(), (std::vector<std::string>{"/auth/login", "/game/start", "/game/end", "/save", "/auth/token"}));
    // The login is what fetches the token, so it is the one packet without an authorization
    // header.
    EXPECT_FALSE(received[0].authorization.has_value());
    EXPECT_EQ(Keys(received[0].body), (std::vector<std::string>{"deviceId", "device", "adId", "version"}));
    EXPECT_EQ(Json::parse(received[0].body)["version"], "1.1.01");
    EXPECT_EQ(Json::parse(received[0].body)["device"], "android");
    for (std::size_t i = 0; i < received.size(); ++i) {
        SCOPED_TRACE(received[i].path);
        EXPECT_EQ(received[i].contentType, "application/json");
        if (i > 0) {
            // The renewal, last in the list, still travels under the login's token; its own answer
            // brings the new one.
            EXPECT_EQ(received[i].authorization.value_or("none"), loginToken);
        }
    }
    // The result goes out as the text "true", not as a JSON boolean. The whole body is compared,
    // so a change of field order fails as well.
    EXPECT_EQ(received[2].body, R"({"gid":"12","game_result":"true"})");
    EXPECT_EQ(Keys(received[4].body), (std::vector<std::string>{"deviceId", "device"}));
    const auto plays = server->database().Plays();
    // One start and one end leave two plays, and the second carries the result.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].result, "true");
    EXPECT_TRUE(server->database().Save(1).has_value());
    // The renewal holds a new token; no token ever reached the log.
    EXPECT_NE(HeldToken(), loginToken);
    // The log is searched for the bare token, without the 7 characters of "Bearer ", so it would
    // be found under any prefix.
    EXPECT_FALSE(Logged(loginToken.substr(7)));
    EXPECT_FALSE(Logged(HeldToken().substr(7)));
    // Every request object has gone back to the pool once its packet ended.
    EXPECT_EQ(network.requestsInUse(), 0u);
    EXPECT_LE(network.requestsAvailable(), 3u);  // three were on the wire at once, then reused
}

// Both conditions are needed together: four of the five cases lack exactly one of them, and each
// of those must drop all three packets.
TEST_F(NetworkManagerTest, FireAndForgetPacketsLeaveOnlyWithAVerifiedConnectionAndAToken) {
    struct Case {
        const char* name;
        platform::NetStatus status;
        bool token;
        bool sent;
    } cases[] = {
        {"verified with a token", platform::NetStatus::NetVerified, true, true},
        {"verified without a token", platform::NetStatus::NetVerified, false, false},
        {"pending with a token", platform::NetStatus::PendingVerification, true, false},
        {"offline with a token", platform::NetStatus::Offline, true, false},
        {"a mismatch with a token", platform::NetStatus::Mismatch, true, false},
    };
    Login();
    // HeldToken returns the text with its "Bearer " prefix while SetData takes the bare token and
    // adds the prefix, hence substr(7) below.
    const std::string token = HeldToken();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh, empty token holder keeps the token of the case before from leaking into the one
        // without a token.
        AccessToken::NewInstance();
        if (c.token) AccessToken::Instance().SetData(token.substr(7));
        reachability.SetStatus(c.status);
        // The server's list grows over all cases, so each case compares only what it added: 3
        // packets or 0.
        const std::size_t before = server->Received().size();
        NetworkManager::Instance().GameEnd("7", false);
        NetworkManager::Instance().GameStart("8");
        NetworkManager::Instance().Save();
        Settle();
        EXPECT_EQ(server->Received().size() - before, c.sent ? 3u : 0u);
        // Dropped, not queued: nothing leaves later either.
        EXPECT_FALSE(AccessToken::Instance().isLoading());
    }
}

TEST_F(NetworkManagerTest, ARefusedTokenIsRenewedOnceAndThePacketSentAgain) {
    UserData::Instance().commonData().isFirstLaunch = false;
    Login();
    reachability.SetStatus(platform::NetStatus::NetVerified);
    NetworkManager& network = NetworkManager::Instance();

    // A token the server no longer knows, as after a long play.
    AccessToken::Instance().SetData("expired");
    network.Save();
    Settle();
    // The first save is refused, the renewal follows, and the same save goes out again without the
    // caller doing anything.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/auth/login", "/save", "/auth/token", "/save"}));
    EXPECT_TRUE(server->database().Save(1).has_value()) << "the save sent again with the new token landed";

    // An awaited packet the server refuses every time: one renewal, then its failure, once.
    server->InjectFault("/game/start", devserver::Fault::Unauthorized);
    const std::size_t before = server->Received().size();
    int failures = 0, successes = 0;
    // The parse callback accepts whatever it is given, so a failure here can come only from the
    // refusals.
    network.SendAndWaitPacket(std::string(R"({"gid":"3"})"), E_Packet::GAME_START, [](const std::string&, E_Packet, const auto&) { return true; },
                              [&] { ++successes; }, [&] { ++failures; }, false);
    Settle();
    // Three packets show that the second refusal ends the matter. Renewing on every refusal would
    // go on for as long as the fault lasts.
    EXPECT_EQ(server->Received().size() - before, 3u) << "the packet, the renewal and the packet again";
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(network.requestsInUse(), 0u);
}

TEST_F(NetworkManagerTest, AFailedLoginCallsItsFailureBeforeTheLogAndKeepsTheToken) {
    // Shortens the wait so that the time-out case ends after about a second of silence.
    NetworkManager::httpOptions.stallLimit = std::chrono::seconds(1);
    struct Case {
        const char* name;
        devserver::Fault fault;
        std::string logged;  // the start of the logged error
    } cases[] = {
        {"time-out", devserver::Fault::Timeout, "-1\n"},
        {"refused", devserver::Fault::Unauthorized, "-1\nHTTP 401"},
        {"server error", devserver::Fault::ServerError, "-1\nHTTP 500"},
        {"unreadable answer", devserver::Fault::BadJson, "-1\nThe answer of auth/login is unreadable"},
    };
    // A known token is put in place first, so that each failed login can be shown to leave it
    // alone.
    AccessToken::Instance().SetData("kept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fault for one login: it is used up before the next case sets its own.
        server->InjectFault("/auth/login", c.fault, 1);
        // Emptied for each case, so the line count below covers this login alone.
        logged.clear();
        int failures = 0;
        std::size_t logLinesAtFailure = 0;
        bool succeeded = false;
        NetworkManager::Instance().AuthLogin([&] { succeeded = true; }, [&] {
            ++failures;
            // Notes how many lines were logged when the callback ran. One line more at the end
            // proves that the error was written after it.
            logLinesAtFailure = logged.size();
        });
        Settle();
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(failures, 1);
        ASSERT_EQ(logged.size(), logLinesAtFailure + 1);  // the error comes after the callback
        // rfind with position 0 matches only at the start, so this is a prefix test; the rest of
        // the message may vary.
        EXPECT_EQ(logged.back().rfind(c.logged, 0), 0u) << logged.back();
        EXPECT_EQ(HeldToken(), "Bearer kept");
        // The body of an answer must not be copied into the error, since it can hold a token.
        EXPECT_FALSE(Logged("\"authToken\""));
    }
}

TEST_F(NetworkManagerTest, TheServerDownAtLoginIsAFailureAndTheGameGoesOnOffline) {
    StopServer();
    const auto outcome = Login();
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, 1);
    // No token was ever obtained, which is what makes the GameStart below a dropped packet.
    EXPECT_TRUE(AccessToken::Instance().IsEmpty());
    EXPECT_EQ(GameConfig::option.MAX_LEVEL, 200);  // the built-in options stand
    // Later packets are dropped without a token.
    NetworkManager::Instance().GameStart("1");
    Settle();
    // One request object exists, the one the login used and gave back. A packet that is dropped
    // does not take a request from the pool or create one.
    EXPECT_EQ(NetworkManager::Instance().requestsAvailable(), 1u);
}

TEST_F(NetworkManagerTest, WithoutAGameServerTheLoginFailsAtOnceAndNothingIsSent) {
    NetworkManager::baseURL.clear();
    const auto outcome = Login();
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_TRUE(Paths().empty());
    // The notice belongs to the development log, so it is expected exactly when that log is built
    // in. In other builds its absence is what passes.
    EXPECT_EQ(Logged("no game server is set; auth/login is not sent"), brimtest::kDevelopmentLog);
    // The login fails before any transfer, so the "-1" error of a failed request does not appear.
    EXPECT_FALSE(Logged("-1"));
}

TEST_F(NetworkManagerTest, AServerErrorCodeIsReportedWithItsMessageOnTwoLines) {
    device.deviceId.clear();  // the devserver answers code 1, "deviceId missing"
    // An error code in the answer counts as a failed login, and the token held before must survive
    // it.
    AccessToken::Instance().SetData("kept");
    const auto outcome = Login();
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_TRUE(Logged("1\ndeviceId missing"));
    EXPECT_EQ(HeldToken(), "Bearer kept");
}

TEST_F(NetworkManagerTest, AnAnswerWithoutOptionsAppliesOnlyTheTokenUserAndPiggyBankSwitches) {
    StopServer();
    const auto answers = dataDir() / "answers";
    std::filesystem::create_directories(answers);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the server starts on it.
    std::ofstream(answers / "login.json") << R"({"gameSpec": {"PIGGY_BANK_STEP_2_ON": true}, "gameSpecAd": []})";
    StartServer(answers);
    // Values that a login with full options would overwrite are set by hand first; finding them
    // unchanged afterwards shows that nothing was applied to them.
    GameConfig::option.LIFE_CHARGE_SECOND = 900;
    GameConfig::adConfig.optionAd = {Brimlet::GameSpecAd{}};
    GameConfig::version = {};
    GameConfig::gameMoveConditions = nullptr;
    UserData::Instance().SetNowByServer(5);

    EXPECT_EQ(Login().successes, 1);
    EXPECT_FALSE(AccessToken::Instance().IsEmpty());
    EXPECT_EQ(UserData::Instance().commonData().uid, "1");
    EXPECT_EQ(GameConfig::option.LIFE_CHARGE_SECOND, 900);
    // The empty gameSpecAd list does not clear the one entry that was held.
    EXPECT_EQ(GameConfig::adConfig.optionAd.size(), 1u);
    EXPECT_EQ(GameConfig::version.min_version, 0);
    EXPECT_EQ(GameConfig::gameMoveConditions, nullptr);
    EXPECT_EQ(UserData::Instance().GetDiffFromStandardByServer(), 5);
}

TEST_F(NetworkManagerTest, OptionsAreLaidOverTheHeldOnesWithTheirRangesChecked) {
    StopServer();
    const auto answers = dataDir() / "answers";
    std::filesystem::create_directories(answers);
    std::ofstream(answers / "login.json")
        << R"({"gameSpec": {"MAX_LEVEL": 150, "LIFE_CHARGE_SECOND": 0, "BOOSTER_1_PRICE": "cheap", "MAX_LIFE": 7, "BOOSTER_2_PRICE": -160}})";
    StartServer(answers);
    EXPECT_EQ(Login().successes, 1);
    EXPECT_EQ(GameConfig::option.MAX_LEVEL, 150);
    EXPECT_EQ(GameConfig::option.MAX_LIFE, 7);
    EXPECT_EQ(GameConfig::option.LIFE_CHARGE_SECOND, 1200);  // 0 would divide by zero
    EXPECT_EQ(GameConfig::option.BOOSTER_1_PRICE, 160);      // not a number
    EXPECT_EQ(GameConfig::option.BOOSTER_2_PRICE, 160);      // a price below zero would pay the player
    EXPECT_EQ(GameConfig::option.INITIAL_LIFE, 5);           // absent
}

TEST_F(NetworkManagerTest, TheServersRecordsReplaceTheLocalOnesOnlyOnTheFirstLaunch) {
    Login();
    UserData::Instance().commonData().level = 42;
    // Leaves level 42 on the server; the two logins below then meet a local level of 3.
    NetworkManager::Instance().Save();
    Settle();
    for (const bool firstLaunch : {false, true}) {
        SCOPED_TRACE(firstLaunch ? "first launch" : "later launch");
        // Starts each round from new user data, so that the flag and the level are the only things
        // carried into the login.
        UserData::NewInstance();
        UserData::Instance().Initialize();
        UserData::Instance().commonData().isFirstLaunch = firstLaunch;
        UserData::Instance().commonData().level = 3;
        EXPECT_EQ(Login().successes, 1);
        EXPECT_EQ(UserData::Instance().commonData().level, firstLaunch ? 42 : 3);
    }
}

TEST_F(NetworkManagerTest, ServerValuesOutOfRangeFallBackAndABadSaveIsNotApplied) {
    // Builds a whole login answer around the given CommonData. MAX_LIFE and INITIAL_LIFE are 0 in
    // it, so every case also exercises the fallback of the options.
    auto answer = [](const std::string& common) {
        return R"({"authToken": "tok", "uid": 9, "serverTime": 5,
            "gameSpec": {"MAX_LEVEL": 200, "MAX_LIFE": 0, "INITIAL_LIFE": 0},
            "saveData": {"CommonData": )" + common + "}}";
    };
    // Each record breaks one limit. With a MAX_LEVEL of 200 the highest level accepted is 201, so
    // 202 is one too many; the balance limit is 999999999, so 1000000000 is one too many.
    const struct {
        const char* name;
        const char* common;
    } kCases[] = {
        {"level below 1", R"({"level": -3, "highestEpisode": 2})"},
        {"episode 0", R"({"level": 5, "highestEpisode": 0})"},
        {"coins below 0", R"({"level": 5, "_coinObscured": -1000})"},
        {"jewels at the largest int", R"({"level": 5, "_jewelObscured": 2147483647})"},
        {"coins past the largest balance", R"({"level": 5, "_coinObscured": 1000000000})"},
        {"level past the last", R"({"level": 202})"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        UserData::NewInstance();
        UserData::Instance().Initialize();
        UserData::Instance().commonData().level = 3;
        logged.clear();
        // The handler is called directly, without a server. It returns true although the save is
        // refused, as a bad save must not make the login fail.
        EXPECT_TRUE(NetworkManager::Instance().OnAuthLogin(answer(c.common), E_Packet::AUTH_LOGIN, {}));
        // Several records hold a usable level 5 beside the bad field. A level that stays at 3
        // shows that the record is refused as a whole, not field by field.
        EXPECT_EQ(UserData::Instance().commonData().level, 3);
        EXPECT_EQ(UserData::Instance().commonData().coin(), 1000);
        EXPECT_EQ(GameConfig::option.MAX_LIFE, 5);
        EXPECT_EQ(GameConfig::option.INITIAL_LIFE, 5);
        EXPECT_EQ(Logged("save data is not applied"), brimtest::kDevelopmentLog);  // a warning
        EXPECT_TRUE(Logged("MAX_LIFE = 0 is unusable"));
    }
    UserData::NewInstance();
    UserData::Instance().Initialize();
    // Both values sit exactly on their limits and have to be accepted.
    EXPECT_TRUE(NetworkManager::Instance().OnAuthLogin(answer(R"({"level": 201, "_jewelObscured": 999999999})"), E_Packet::AUTH_LOGIN, {}));
    EXPECT_EQ(UserData::Instance().commonData().level, 201);  // every level cleared
    EXPECT_EQ(UserData::Instance().commonData().jewel(), Brimlet::kBalanceLimit);
}

TEST_F(NetworkManagerTest, AnAwaitedPacketsCoverIsLoweredOnEveryEnd) {
    Login();
    // The cover is made from this template, so it is registered before a packet asks for one.
    Brimlet::RegisterCoverTemplate(engine().assets());
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed" : "answered");
        // The second round fails a single request; the first gets a normal answer.
        if (fail) server->InjectFault("/auth/token", devserver::Fault::ServerError, 1);
        int ends = 0;
        // Success and failure raise the same counter, so a final value of 1 means that exactly one
        // of them ran, once. The last argument asks for the cover.
        NetworkManager::Instance().SendAndWaitPacket(
            std::string(R"({"deviceId":"0123456789abcdef0123456789abcdef","device":"android"})"), E_Packet::AUTH_TOKEN,
            [](const std::string&, E_Packet, NetworkManager::DelegateOnFail) { return true; }, [&] { ++ends; }, [&] { ++ends; },
            true);
        // Checked before Settle: the cover has to be up as soon as the packet is sent.
        EXPECT_TRUE(Brimlet::CoverManager::IsShowInHierarchy());
        Settle();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(Brimlet::CoverManager::IsShowInHierarchy());
    }
}

}  // namespace
