#ifndef NET_HANDLERS_LOGINPACKETFACTORIES_H
#define NET_HANDLERS_LOGINPACKETFACTORIES_H

#include "IPacketFactory.h"

// The account reply: keeps the account facts and asks for the server list.
class GCChooseServerPacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 21602; }
    void Handle(const void* data, int length) override;
    void OnException() override;
};

// The game-server login reply: enters with the role, or starts the role creation.
class GCRegisterPacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 20002; }
    void Handle(const void* data, int length) override;
    void OnException() override;
};

// Suggested nick names.
class GCAskNickNamePacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 20018; }
    void Handle(const void* data, int length) override;
    void OnException() override;
};

// The nick-name reply only has to arrive.
class GCSendNickNamePacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 20020; }
    void Handle(const void* data, int length) override;
    void OnException() override;
};

// The role-creation reply.
class GCCharacterInfoPacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 20016; }
    void Handle(const void* data, int length) override;
    void OnException() override;
};

// The enter-game reply: stores the player and leaves the login.
class GCLoginPacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 20004; }
    void Handle(const void* data, int length) override;
    void OnException() override;
};

// The server's order to drop the connection.
class GCStopConnectPacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 21108; }
    void Handle(const void* data, int length) override;
    void OnException() override {}
};

// The server-list document (an XML download, not a protocol message).
class GCServerInfoPacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 19999; }
    void Handle(const void* data, int length) override;
    void OnException() override;
};

// The server's refusal of a request, shown the way the server chooses.
class GCCommonErrorPacketFactory : public IPacketFactory
{
public:
    int GetPacketType() const override { return 20000; }
    void Handle(const void* data, int length) override;
    void OnException() override {}
};

#endif
