#ifndef NET_HANDLERS_CARDSALESENDER_H
#define NET_HANDLERS_CARDSALESENDER_H

// Lets the card-sale holder send its sale request (CS20221) through the
// network; removed again when the network goes.
void InstallCardSaleSender();
void RemoveCardSaleSender();

#endif
