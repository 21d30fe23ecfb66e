#ifndef NET_IPACKETFACTORY_H
#define NET_IPACKETFACTORY_H

// A packet handler: applies the payloads of exactly one packet type.
//
// Handle receives the payload of one message (behind the frame head on TCP,
// one slice of an HTTP reply, or a whole download body); the pointer is valid
// only during the call. OnException is called when a download requested under
// the handler's type fails.
class IPacketFactory
{
public:
    virtual ~IPacketFactory() {}
    virtual int GetPacketType() const = 0;
    virtual void Handle(const void* data, int length) = 0;
    virtual void OnException() = 0;
};

#endif
