-- A lazy list filtered many times: the numbers 1, 2, 3, ... through 32
-- filters, filter k dropping the numbers that leave k over when divided by
-- k + 32; the sum of what is left up to 50000 is 732846912 (29553 numbers).
import System.Exit

stages :: Integer -> Integer -> [Integer] -> [Integer]
stages m k l = if m < k then l else stages m (k + 1) (filter (\x -> x `mod` (k + m) /= k) l)

main :: IO ()
main =
  if sum (takeWhile (<= 50000) (stages 32 1 [1 ..])) == 732846912
    then exitWith ExitSuccess
    else exitWith (ExitFailure 1)
