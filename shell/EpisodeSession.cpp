#include "EpisodeSession.h"

EpisodeSession::EpisodeSession(const QByteArray& movieBytes, std::unique_ptr<rt::AudioSink> sink,
                               rt::MovieSettings settings, NetworkAccess network)
    : network_(network)
{
    std::shared_ptr<const zorvik::PlayableEpisode> episode = zorvik::PlayableEpisode::fromBytes(movieBytes);
    settings.bytesTotal = episode->bytes;
    player_ = std::make_unique<rt::Player>(settings);

    zorvik::GameSession::Outside outside;
    outside.addresses = zorvik::ServiceAddresses::fromBuild();
    outside.browser = network == NetworkAccess::All ? &opener_ : nullptr;
    outside.network = network == NetworkAccess::None ? zorvik::GameSession::Network::Off
                                                     : zorvik::GameSession::Network::On;
    session_ = std::make_unique<zorvik::GameSession>(*player_, std::move(episode), std::move(sink), outside);
}

EpisodeSession::~EpisodeSession() = default;
